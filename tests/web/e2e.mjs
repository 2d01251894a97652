// The browser edition in a real browser: serves the static folder from localhost (or opens the
// one-file edition from disk), drives each edition's page in Debian's chromium with the keys of a
// session, and holds every pause of it against the native headless run of the same keys: the
// picture pixel for pixel against the dumped PNG, the text for screen readers against the dumped
// text, and the cues and pauses in order against the dump's trace.
//
//   node e2e.mjs --site DIR --orvelten PATH --orveltnl PATH --chromium PATH --work DIR
import fs from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';

import {
  LABELS, comparable, compareScreens, deviceOptions, dumpAt, launch, pausesIn, pictureOf, runHeadless, serve, splitKeys,
} from './harness.mjs';

const PHONE = { width: 390, height: 844, ratio: 3, touch: true };

// Sessions, as headless key scripts. Keys go to the page one at a time, each only once the page
// has reached the pause at which the headless run pressed it. `link` sessions give their keys
// in the page's address instead, and the page types them itself.
const SESSIONS = [
  // Item 6 at beta = 0.5: the menu, the velocity prompt and the first light clocks.
  { edition: 'en', keys: '6\\n0.5\\n  ' },
  // Item 5 in the Dutch edition, slips mended with Escape and Backspace, and on to the exit.
  { edition: 'nl', keys: '5\\nx\\e0.7x\\b\\b5\\n 0\\n\\n' },
  // The first text pages, one turned with a press of Shift that is not the space bar.
  { edition: 'en', keys: '1\\n {shift}  ' },
  // Typed at once, while the opening cue still plays: the keys wait in the buffer for the prompt.
  { edition: 'nl', keys: '2\\n', typeAhead: true },
  // A phone held upright: each key a tap on the on-screen keys, a slip mended, all of item 6 and
  // back to the menu.
  { edition: 'en', keys: '6\\n0.55\\b\\n        ', device: PHONE, taps: true },
  // In a frame of a course page: one click into it, and the keys that follow reach the program.
  { edition: 'nl', keys: '9\\n-0.5\\n ', open: 'frame' },
  // The one file, opened from disk.
  { edition: 'en', keys: '8\\n0.6\\n ', open: 'file' },
  // Links to a diagram: the page types the keys of its address at the start.
  { edition: 'en', link: '8\\n0.6\\n' },
  { edition: 'nl', link: '10\\n0.8\\n', open: 'file' },
  // The longest a link may hold: 1,000 characters.
  { edition: 'en', link: '7'.repeat(995) + '\\e6\\n' },
  // Keys a link may not hold: the page says so and starts at the menu.
  { edition: 'en', link: '8\\n{frames 5}0.6\\n', refused: 'keysUnusable' },
  { edition: 'nl', link: '8\\n0.6\\n\\t', refused: 'keysUnusable' },
  { edition: 'nl', link: '1'.repeat(1001), refused: 'keysTooLong' },
  // A "+" in a link is a plus (a key that does not end the wait), not a space.
  { edition: 'en', link: '6\\n0.5\\n+', query: '6%5Cn0.5%5Cn+' },
  // Steering a lesson: the keyboard's keys, the on-screen buttons and a tap on the picture, and
  // their names in a link. These wait for the program to know the keys (its key scripts name them).
  { edition: 'en', keys: '6\\n0.5\\n{pgdn}{pgup}{right}{left}{down}{up}{click}\\e', steering: true },
  { edition: 'nl', keys: '6\\n0.5\\n{pgdn}{pgup}{click}{pgdn}\\e', device: PHONE, taps: true, steering: true },
  { edition: 'en', link: '10\\n0.8\\n{pgdn}{pgdn}{pgup}', steering: true },
  // Presses that come faster than the program shows their steps: each burst's keys 50 ms apart, as
  // a clicker's quick presses, with no wait for a pause between them. Every press counts, each in
  // the state in which it is taken: three pages on and three back; in an animation the second Page
  // Down ends the animation that the first one started (the headless run presses it a frame in),
  // and the third goes on from the wait.
  { edition: 'en', keys: '3\\n', bursts: [{ press: '{pgdn}{pgdn}{pgdn}' }, { press: '{pgup}{pgup}{pgup}' }] },
  { edition: 'nl', keys: '6\\n0.5\\n ', bursts: [{ press: '{pgdn}{pgdn}{pgdn}', headless: '{pgdn}{frames 1}{pgdn}{pgdn}' },
                                                  { press: '{pgup}{pgup}{pgup}' }] },
  // The echo layer, drawn with the key e and with the Echo button: the picture it leaves, which makes
  // no pause, against the native run's shot of it (`echo`).
  { edition: 'en', keys: '5\\n0.5\\n e', echo: true },
  { edition: 'nl', keys: '10\\n-0.8\\n   e', device: PHONE, taps: true, echo: true },
  // Markup in a link is typed into the program, never read as part of the page.
  { edition: 'en', link: '<img src=x onerror="window.injected=1">\\n' },
];
// How long the page may take to reach a pause: a margin for the cues, and for an animation far
// more than its frames take (a frame waits at most a few clock ticks).
const PAUSE_MARGIN_MS = 30_000;
const FRAME_ALLOWANCE_MS = 500;
// What a first visit downloads: the page, and the site's worker keeping every edition (about 290
// KiB each, uncompressed) for use without a network.
const PAGE_BYTES_BUDGET = 1536 * 1024;
// From the request to the program's first cue: a deadline against a hang only (locally it takes
// well under a second, which the test prints).
const LOAD_MS_BUDGET = 30_000;
const MIN_TOUCH_TARGET_PX = 44;
// How far apart the presses of a burst come: input, as quick as a teacher presses a clicker.
const BURST_SPACING_MS = 50;
const PHONE_MIN_WIDTH_SHARE = 0.95;

const { values: options } = parseArgs({
  options: {
    site: { type: 'string' },
    orvelten: { type: 'string' },
    orveltnl: { type: 'string' },
    chromium: { type: 'string' },
    work: { type: 'string' },
  },
});
for (const name of ['site', 'orvelten', 'orveltnl', 'chromium', 'work']) {
  if (!options[name]) throw new Error(`missing --${name}`);
}
const programs = { en: options.orvelten, nl: options.orveltnl };
const site = path.resolve(options.site);

async function pressKey(frame, page, key) {
  const named = {
    '\\n': 'Enter', '\\b': 'Backspace', '\\e': 'Escape', '{shift}': 'Shift', '{pgup}': 'PageUp', '{pgdn}': 'PageDown',
    '{left}': 'ArrowLeft', '{right}': 'ArrowRight', '{up}': 'ArrowUp', '{down}': 'ArrowDown', '{freeze}': 'Pause',
  };
  if (key === '\\\\') await page.keyboard.type('\\');
  else if (key === '{click}') await frame.locator('#screen').click();
  else if (key in named) await page.keyboard.press(named[key]);
  else await page.keyboard.type(key);
}

// A key as a tap on the on-screen key of that name, in the edition's words; a click is a tap on
// the picture.
async function tapKey(frame, edition, key) {
  const named = {
    '\\n': 'Enter', '\\b': 'Backspace', '\\e': 'Escape', ' ': 'Space', '{pgup}': 'Back', '{pgdn}': 'Next', '{freeze}': 'Freeze',
    e: 'Echo',
  };
  if (key === '{click}') await frame.locator('#screen').tap();
  else await frame.getByRole('button', { name: LABELS[edition][named[key]] ?? key, exact: true }).tap();
}

// A course page with the edition in a frame.
const framePage = (edition) =>
  `<!doctype html><html lang="en"><title>A course page</title><p id="intro">Work through the diagram below.</p>` +
  `<iframe src="/${edition}/" title="ORVELT" width="720" height="560"></iframe></html>`;

function addressOf(base, session) {
  const query = session.link === undefined ? '' : `?keys=${session.query ?? encodeURIComponent(session.link)}`;
  if (session.open === 'file') return `file://${path.join(site, `orvelt${session.edition}.html`)}${query}`;
  if (session.open === 'frame') return `${base.url}/frame-${session.edition}.html`;
  return `${base.url}/${session.edition}/${query}`;
}

// The phone's page: the picture nearly as wide as the phone, the keys below it, each big enough for a finger.
async function checkPhoneLayout(frame, name, failures) {
  const layout = await frame.evaluate(() => {
    const box = (element) => element.getBoundingClientRect().toJSON();
    return {
      viewport: document.documentElement.clientWidth,
      screen: box(document.getElementById('screen')),
      keys: box(document.getElementById('keys')),
      buttons: [...document.querySelectorAll('#keys button')].map((b) => ({ name: b.textContent, height: b.getBoundingClientRect().height })),
    };
  });
  const share = layout.screen.width / layout.viewport;
  console.log(`${name}: the picture fills ${(100 * share).toFixed(1)}% of the phone's width`);
  if (share < PHONE_MIN_WIDTH_SHARE) failures.push(`${name}: the picture fills only ${(100 * share).toFixed(1)}% of the width`);
  if (layout.keys.top < layout.screen.bottom) failures.push(`${name}: the keys are not below the picture`);
  const small = layout.buttons.filter((b) => b.height < MIN_TOUCH_TARGET_PX);
  if (small.length) failures.push(`${name}: keys under ${MIN_TOUCH_TARGET_PX} px: ${JSON.stringify(small)}`);
}

async function runSession(browsers, base, session, index, failures) {
  const bursts = session.bursts ?? [];
  const script = session.link !== undefined ? (session.refused ? '' : session.link)
                                            : session.keys + bursts.map((b) => b.headless ?? b.press).join('');
  const name = `session ${index + 1} (${session.edition}${session.open ? ` ${session.open}` : ''}${session.taps ? ' taps' : ''}: ` +
    `${session.link !== undefined ? `link ${session.link.length > 60 ? `${session.link.slice(0, 20)}... (${session.link.length} characters)` : session.link}` : session.keys})`;
  const folder = path.join(options.work, `session-${index + 1}`);
  const dump = path.join(folder, 'dump');
  let trace;
  try {
    trace = runHeadless(programs[session.edition], script, dump);
  } catch (error) {
    // The runner refuses a key script with a name it does not know, and names it.
    if (!session.steering || error.status !== 2 || !/\{(pgup|pgdn|left|right|up|down|freeze|click)\}/.test(String(error.stderr))) throw error;
    console.log(`${name}: not run yet, the program does not know the steering keys`);
    return;
  }
  const keys = session.link !== undefined ? [] : splitKeys(session.keys);
  // Where each key is pressed: after the pause at which a run holding only the keys before it ends.
  const pressAt = keys.map((_, k) => pausesIn(runHeadless(programs[session.edition], keys.slice(0, k).join(''), path.join(folder, 'prefix'))));

  const device = session.device ?? { width: 1280, height: 800 };
  const context = await browsers(device.ratio ?? 1).newContext(deviceOptions(device));
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  let frame = page.mainFrame();
  const frames = trace.filter((line) => line.startsWith('pause ')).map((line) => Number(line.match(/frames=(\d+)/)[1]));
  const pausesReached = async (count) => {
    await frame.waitForFunction((n) => Module.orvelt.events.filter((e) => e.startsWith('pause ')).length >= n, count,
                                { timeout: PAUSE_MARGIN_MS + FRAME_ALLOWANCE_MS * frames[count - 1], polling: 20 });
  };
  let compared = 0;
  const compareUpTo = async (count) => {
    for (; compared < count; ++compared) {
      await pausesReached(compared + 1);
      const number = String(compared + 1).padStart(4, '0');
      const expected = dumpAt(dump, compared + 1);
      const difference = compareScreens(await pictureOf(frame), expected.screen);
      if (difference) {
        fs.writeFileSync(path.join(folder, `page-${number}.png`),
                         Buffer.from((await frame.evaluate(() => Module.orvelt.picture().toDataURL())).split(',')[1], 'base64'));
        failures.push(`${name}, pause ${number}: ${difference} (the page's screen is in ${folder})`);
      }
      const text = await frame.evaluate(() => document.getElementById('screen-text').textContent);
      if (text !== expected.text) failures.push(`${name}, pause ${number}: the page's text for screen readers is\n${text}\nnot\n${expected.text}`);
    }
  };

  const failuresBefore = failures.length;
  try {
    const servedBefore = base.server.bytesServed;
    const started = Date.now();
    await page.goto(addressOf(base, session));
    if (session.open === 'frame') frame = await (await page.waitForSelector('iframe')).contentFrame();
    await frame.waitForFunction(() => window.Module?.orvelt?.events.length > 0, null, { timeout: LOAD_MS_BUDGET });
    const loadMs = Date.now() - started;
    if (!session.open) {
      const bytes = base.server.bytesServed - servedBefore;
      console.log(`${session.edition}: the page loaded ${(bytes / 1024).toFixed(0)} KiB and started in ${loadMs} ms`);
      if (bytes > PAGE_BYTES_BUDGET) failures.push(`${name}: the page loads ${bytes} bytes`);
    }
    if (session.open === 'frame') {
      // The course page has the keyboard, until one click into the frame.
      await page.click('#intro');
      await page.locator('iframe').click({ position: { x: 20, y: 20 } });
    }

    if (session.link !== undefined || session.typeAhead) {
      // Only the last pause stays on the screen; the page passes the others on the keys it has.
      for (const key of keys) await pressKey(frame, page, key);
      compared = pausesIn(trace) - 1;
    } else {
      if (session.taps) await checkPhoneLayout(frame, name, failures);
      for (let k = 0; k < keys.length; ++k) {
        await compareUpTo(pressAt[k]);
        if (session.taps) await tapKey(frame, session.edition, keys[k]);
        else await pressKey(frame, page, keys[k]);
      }
      // Each burst at once, and only the pause that ends it compared: the steps between go by
      // faster than a picture can be taken of them (the trace below still holds every one).
      let pressed = session.keys;
      for (const burst of bursts) {
        await compareUpTo(pausesIn(runHeadless(programs[session.edition], pressed, path.join(folder, 'prefix'))));
        pressed += burst.headless ?? burst.press;
        const target = pausesIn(runHeadless(programs[session.edition], pressed, path.join(folder, 'prefix')));
        const burstKeys = splitKeys(burst.press);
        for (let k = 0; k < burstKeys.length; ++k) {
          if (k) await frame.waitForTimeout(BURST_SPACING_MS);
          await pressKey(frame, page, burstKeys[k]);
        }
        compared = target - 1;
        try {
          await compareUpTo(target);
        } catch (error) {
          const reached = await frame.evaluate(() => Module.orvelt.events.filter((e) => e.startsWith('pause ')).length);
          throw new Error(`${burst.press}, ${BURST_SPACING_MS} ms apart: the page stopped at pause ${reached}, the headless ` +
                          `run went on to pause ${target} (a press was lost?): ${error.message}`);
        }
      }
    }
    await compareUpTo(pausesIn(trace));
    const expected = comparable(trace);
    try {
      await frame.waitForFunction((n) => Module.orvelt.events.length >= n, expected.length, { timeout: PAUSE_MARGIN_MS });
    } catch {
      // too few: the comparison below says which
    }
    const actual = await frame.evaluate(() => Module.orvelt.events.slice());
    if (JSON.stringify(actual) !== JSON.stringify(expected)) {
      failures.push(`${name}: the page went through\n  ${actual.join('\n  ')}\nthe headless run through\n  ${expected.join('\n  ')}`);
    }
    if (session.echo) {
      // The layer makes no pause: wait for the picture to become the shot (a deadline only against a hang).
      const shot = path.join(folder, 'shot');
      const shotTrace = runHeadless(programs[session.edition], `${script}{shot}`, shot);
      const expectedShot = dumpAt(shot, pausesIn(shotTrace));
      let difference = 'not compared';
      const deadline = Date.now() + PAUSE_MARGIN_MS;
      while ((difference = compareScreens(await pictureOf(frame), expectedShot.screen)) && Date.now() < deadline) {
        await frame.waitForTimeout(50);
      }
      if (difference) failures.push(`${name}: the echo layer on the page: ${difference}`);
    }
    if (session.link !== undefined) {
      const page = await frame.evaluate(() => {
        const hint = document.getElementById('hint');
        return { hint: hint.textContent, notes: { ...hint.dataset }, shown: hint.getBoundingClientRect().height > 0,
                 injected: window.injected !== undefined || document.querySelector('img') !== null };
      });
      const note = session.refused ? page.notes[session.refused] : page.notes.hint;
      if (page.hint !== note || !page.shown) failures.push(`${name}: the line under the picture says "${page.hint}", not "${note}"`);
      if (page.injected) failures.push(`${name}: the keys of the link became part of the page`);
    }
    if (failures.length === failuresBefore) {
      const screens = session.link !== undefined || session.typeAhead ? 'the last screen' : `${compared} screens`;
      console.log(`${name}: ${screens} and ${expected.length} events as in the headless run`);
    }
  } catch (error) {
    failures.push(`${name}: ${error.message}`);
  } finally {
    if (errors.length) failures.push(`${name}: the page threw ${errors.join('; ')}`);
    await context.close();
  }
}

const server = await serve(site, { '/frame-en.html': framePage('en'), '/frame-nl.html': framePage('nl') });
const base = { server, url: `http://127.0.0.1:${server.address().port}` };
// One browser for each device-pixel ratio the sessions need.
const launched = new Map();
for (const ratio of new Set(SESSIONS.map((s) => s.device?.ratio ?? 1))) launched.set(ratio, await launch(options.chromium, ratio));
const failures = [];
try {
  for (const [index, session] of SESSIONS.entries()) await runSession((ratio) => launched.get(ratio), base, session, index, failures);
} finally {
  for (const browser of launched.values()) await browser.close();
  server.close();
}
if (failures.length) {
  console.error(failures.join('\n'));
  process.exit(1);
}
console.log('the browser edition shows every pause as the headless run does');
