// The browser pages as schools use them, beyond the sessions of e2e.mjs: the keyboard leaves the
// picture with Tab (on a page and in a course page's frame), each key, click and on-screen key sends
// what the program reads, a page that cannot start says why, the served page installs and runs
// offline after one visit (a link's keys too) and picks up a rebuilt site, full screen, starting
// again after the end, and the hint to turn an upright phone.
//
//   node classroom-checks.mjs --site DIR --orvelten PATH --chromium PATH --work DIR
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { chromium } from 'playwright-core';

import { LABELS, compareScreens, deviceOptions, dumpAt, launch, pausesIn, pictureOf, runHeadless, serve } from './harness.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const PHONE = { width: 390, height: 844, ratio: 3, touch: true };
const DESK = { width: 1280, height: 800 };
const WAIT_MS = 30_000;  // a deadline against a hang only

const { values: options } = parseArgs({
  options: { site: { type: 'string' }, orvelten: { type: 'string' }, chromium: { type: 'string' }, work: { type: 'string' } },
});
for (const name of ['site', 'orvelten', 'chromium', 'work']) {
  if (!options[name]) throw new Error(`missing --${name}`);
}
const site = path.resolve(options.site);
const failures = [];
const check = (ok, what) => {
  if (!ok) failures.push(what);
  return ok;
};

const pauses = (frame, count) => frame.waitForFunction(
  (n) => window.Module?.orvelt?.events.filter((e) => e.startsWith('pause ')).length >= n, count, { timeout: WAIT_MS, polling: 20 });
const sent = (frame) => frame.evaluate(() => Module.orvelt.sent.slice());

// Keys and mouse at the menu of a page of its own: what each sends to the program.
const KEYS_SENT = [
  ['PageUp', ['scan 73']], ['PageDown', ['scan 81']], ['ArrowLeft', ['scan 75']], ['ArrowRight', ['scan 77']],
  ['ArrowUp', ['scan 72']], ['ArrowDown', ['scan 80']], ['Pause', ['scan 240']], ['Shift', ['press']],
  ['Alt', []], ['AltGraph', []], ['Control', []], ['Meta', []], ['Tab', []], ['Escape', ['text "\\u001b"']],
];

async function checkKeyboard(browser, base) {
  const context = await browser.newContext(deviceOptions(DESK));
  const page = await context.newPage();
  try {
    await page.goto(`${base}/en/`);
    await pauses(page, 1);
    const canvasFocused = () => page.evaluate(() => document.activeElement === document.getElementById('screen'));
    check(await canvasFocused(), 'a page of its own: the picture does not have the keys at the start');
    check(await page.evaluate(() => [...document.querySelectorAll('.edge')].every((e) => getComputedStyle(e).display !== 'none')),
          'a page of its own: the picture shows no focus outline');
    for (const [key, expected] of KEYS_SENT) {
      const before = (await sent(page)).length;
      await page.keyboard.press(key);
      if (key === 'Tab') await page.keyboard.press('Shift+Tab');
      const got = (await sent(page)).slice(before);
      check(JSON.stringify(got) === JSON.stringify(expected), `the key ${key} sends ${JSON.stringify(got)}, not ${JSON.stringify(expected)}`);
    }
    // Tab leaves the picture, Shift+Tab comes back, and the program sees neither.
    const before = (await sent(page)).length;
    await page.keyboard.press('Tab');
    check(!(await canvasFocused()), 'a page of its own: Tab does not leave the picture');
    await page.keyboard.press('Shift+Tab');
    check(await canvasFocused(), 'a page of its own: Shift+Tab does not come back to the picture');
    const screen = page.locator('#screen');
    await screen.click();
    await screen.click({ button: 'right' });
    await page.mouse.wheel(0, 300);
    await page.locator('#hint').click();
    const got = (await sent(page)).slice(before);
    check(JSON.stringify(got) === '["scan 241"]', `Tab, Shift+Tab, a click, a right click, the wheel and a click beside the picture send ${JSON.stringify(got)}`);
    console.log('a page of its own: Tab out and back, each key and click sends what it should');
  } finally {
    await context.close();
  }
}

// A course page with the edition in a frame between two links.
const coursePage = (edition) =>
  `<!doctype html><html lang="en"><title>A course page</title><a id="before" href="#before">Before</a>` +
  `<iframe src="/${edition}/" title="ORVELT" width="720" height="560"></iframe><a id="after" href="#after">After</a></html>`;

async function checkFrame(browser, base) {
  const context = await browser.newContext(deviceOptions(DESK));
  const page = await context.newPage();
  try {
    await page.goto(`${base}/course-en.html`);
    const frame = await (await page.waitForSelector('iframe')).contentFrame();
    await pauses(frame, 1);
    const where = () => page.evaluate(() => {
      const frameDocument = document.querySelector('iframe').contentDocument;
      const inFrame = document.activeElement.tagName === 'IFRAME';
      return inFrame ? (frameDocument.activeElement.id || frameDocument.activeElement.tagName) : (document.activeElement.id || document.activeElement.tagName);
    });
    check(await where() === 'BODY', `in a frame: the focus is on ${await where()} before anything is pressed`);
    await page.focus('#before');
    // The page's one button of its own, Sharp pixels, comes after the picture.
    const steps = [['Tab', 'screen'], ['Tab', 'sharp'], ['Tab', 'after'], ['Shift+Tab', 'sharp'], ['Shift+Tab', 'screen'],
                   ['Shift+Tab', 'before']];
    for (const [key, expected] of steps) {
      await page.keyboard.press(key);
      check(await where() === expected, `in a frame: ${key} goes to ${await where()}, not ${expected}`);
    }
    check((await sent(frame)).length === 0, `in a frame: Tab sent ${JSON.stringify(await sent(frame))}`);
    // The click that gives the frame the keys does nothing else; the next is a click on the picture.
    await page.locator('iframe').click({ position: { x: 360, y: 200 } });
    check((await sent(frame)).length === 0, `in a frame: the click into it sent ${JSON.stringify(await sent(frame))}`);
    await page.locator('iframe').click({ position: { x: 360, y: 200 } });
    check(JSON.stringify(await sent(frame)) === '["scan 241"]', `in a frame: the second click sent ${JSON.stringify(await sent(frame))}`);
    console.log('in a frame: no focus on load, Tab in and out both ways, the first click only gives the keys');
  } finally {
    await context.close();
  }
}

// The on-screen keys of both editions, tapped: each label once, and what it sends.
const TAPS_SENT = [
  ['7', 'text "7"'], ['.', 'text "."'], ['-', 'text "-"'], ['Backspace', 'text "\\b"'], ['Enter', 'text "\\r"'],
  ['Space', 'text " "'], ['Escape', 'text "\\u001b"'], ['Back', 'scan 73'], ['Next', 'scan 81'], ['Freeze', 'scan 240'],
  ['Echo', 'text "e"'],
];

async function checkTaps(browser, base) {
  for (const edition of ['en', 'nl']) {
    const context = await browser.newContext(deviceOptions(PHONE));
    const page = await context.newPage();
    try {
      await page.goto(`${base}/${edition}/`);
      await pauses(page, 1);
      for (const [key, expected] of TAPS_SENT) {
        const before = (await sent(page)).length;
        const button = page.getByRole('button', { name: LABELS[edition][key] ?? key, exact: true });
        const box = await button.boundingBox();
        check(box && box.width >= 44 && box.height >= 44, `${edition}: the key ${LABELS[edition][key] ?? key} is smaller than 44 px`);
        await button.tap();
        const got = (await sent(page)).slice(before);
        check(JSON.stringify(got) === JSON.stringify([expected]), `${edition}: the key ${LABELS[edition][key] ?? key} sends ${JSON.stringify(got)}`);
      }
      const before = (await sent(page)).length;
      await page.locator('#screen').tap();
      check(JSON.stringify((await sent(page)).slice(before)) === '["scan 241"]', `${edition}: a tap on the picture is no key of its own`);
      // Upright the line under the picture says to turn the phone; turned it does not.
      const hint = () => page.locator('#hint').innerText();
      const turn = await page.locator('#hint').getAttribute('data-turn');
      check((await hint()).includes(turn), `${edition}: upright, the line under the picture is "${await hint()}"`);
      await page.setViewportSize({ width: PHONE.height, height: PHONE.width });
      await page.waitForFunction((t) => !document.getElementById('hint').textContent.includes(t), turn, { timeout: WAIT_MS });
      // Full screen, and out again.
      const fullScreen = page.getByRole('button', { name: LABELS[edition].FullScreen, exact: true });
      await fullScreen.tap();
      await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: WAIT_MS });
      await page.waitForFunction(() => document.querySelector('[data-key="FullScreen"]').getAttribute('aria-pressed') === 'true',
                                 null, { timeout: WAIT_MS });
      await fullScreen.tap();
      await page.waitForFunction(() => document.fullscreenElement === null, null, { timeout: WAIT_MS });
      console.log(`${edition} on a phone: every key sends what it should, a tap on the picture too; turn hint, full screen`);
    } finally {
      await context.close();
    }
  }
}

// The end, and the button that starts again at the menu, without the keys of the link.
async function checkStartAgain(browser, base) {
  const context = await browser.newContext(deviceOptions(DESK));
  const page = await context.newPage();
  try {
    await page.goto(`${base}/nl/?keys=0%5Cn%5Cn`);
    await page.waitForFunction(() => Module.orvelt.events.includes('end exit'), null, { timeout: WAIT_MS });
    const again = page.getByRole('button', { name: LABELS.nl.StartAgain, exact: true });
    check(await again.isVisible(), 'after the end: no button to start again');
    await again.click();
    await page.waitForURL(`${base}/nl/`);
    await pauses(page, 1);
    const events = await page.evaluate(() => Module.orvelt.events.slice());
    check(events.length === 2 && events[1] === 'pause 0001 int', `after starting again: ${events.join(', ')}`);
    check(!(await again.isVisible()), 'after starting again: the button is still there');
    console.log('after the end: the program starts again at the menu');
  } finally {
    await context.close();
  }
}

// The edition's page served with a Content-Security-Policy.
const withPolicy = (page, edition, policy) => page.route(`**/${edition}/`, async (route) => {
  const response = await route.fetch();
  await route.fulfill({ response, headers: { ...response.headers(), 'content-security-policy': policy } });
});

// A page that cannot start: the line under the picture says why.
async function checkStartFailures(browser, base) {
  const cases = [
    { name: 'the .wasm blocked', url: `${base}/en/`, note: 'notLoaded', setUp: (page) => page.route('**/*.wasm', (route) => route.abort()) },
    { name: 'no WebAssembly', url: `${base}/nl/`, note: 'noWasm', setUp: (page) => page.addInitScript(() => { delete window.WebAssembly; }) },
    { name: 'the .wasm not found', url: `${base}/en/`, note: 'notFound', fill: { file: 'index.wasm', status: 404 },
      setUp: (page) => page.route('**/*.wasm', (route) => route.fulfill({ status: 404 })) },
    { name: 'index.js not found', url: `${base}/nl/`, note: 'notFound', fill: { file: 'index.js', status: 404 },
      setUp: (page) => page.route('**/index.js*', (route) => route.fulfill({ status: 404 })) },
    // A site's policy that allows the page's scripts but not compiling WebAssembly; one that allows
    // no script inside a page either; and one that allows the program but no script inside a page.
    ...[['en', "script-src 'self' 'unsafe-inline'"], ['nl', "script-src 'self' 'unsafe-inline'"], ['de', "script-src 'self'"]]
      .map(([edition, policy]) => ({
        name: `${edition}: the policy "${policy}"`, url: `${base}/${edition}/`, note: 'blockedCompile', names: "'wasm-unsafe-eval'",
        setUp: (page) => withPolicy(page, edition, policy),
      })),
    { name: 'en: the policy "script-src \'self\' \'wasm-unsafe-eval\'"', url: `${base}/en/`, starts: true,
      setUp: (page) => withPolicy(page, 'en', "script-src 'self' 'wasm-unsafe-eval'") },
    { name: 'the served page from disk', url: `file://${path.join(site, 'en', 'index.html')}`, note: 'fromDisk', names: 'orvelten.html' },
    { name: 'the Dutch served page from disk', url: `file://${path.join(site, 'nl', 'index.html')}`, note: 'fromDisk', names: 'orveltnl.html' },
    { name: 'without JavaScript', url: `${base}/en/`, noScript: true },
  ];
  for (const c of cases) {
    const context = await browser.newContext({ ...deviceOptions(DESK), javaScriptEnabled: !c.noScript });
    const page = await context.newPage();
    try {
      if (c.setUp) await c.setUp(page);
      await page.goto(c.url);
      if (c.noScript) {
        const line = page.locator('p.failed');
        check(await line.isVisible() && /JavaScript/.test(await line.innerText()), `${c.name}: no line about JavaScript`);
        check(!(await page.locator('#hint').isVisible()), `${c.name}: the hint is still shown`);
        continue;
      }
      if (c.starts) {
        try {
          await pauses(page, 1);
          console.log(`${c.name}: the program starts`);
        } catch {
          failures.push(`${c.name}: the program does not start; the line under the picture is "${await page.locator('#hint').innerText()}"`);
        }
        continue;
      }
      const hint = page.locator('#hint');
      const template = await hint.getAttribute(`data-${c.note.replace(/[A-Z]/g, (m) => `-${m.toLowerCase()}`)}`);
      const expected = c.fill ? template.replace('{file}', c.fill.file).replace('{status}', c.fill.status) : template;
      try {
        await page.waitForFunction((text) => document.getElementById('hint').textContent === text, expected, { timeout: WAIT_MS });
      } catch {
        failures.push(`${c.name}: the line under the picture is "${await hint.innerText()}", not "${expected}"`);
        continue;
      }
      if (c.names) check(expected.includes(c.names), `${c.name}: the line does not name ${c.names}`);
      console.log(`${c.name}: "${expected}"`);
    } finally {
      await context.close();
    }
  }
}

// What the cache holds now, from a page of the edition.
const cacheNames = (page) => page.evaluate(() => caches.keys());

// Installs and runs offline in a normal profile, then picks up a rebuilt site.
async function checkOffline(edition) {
  const copy = path.join(options.work, `site-${edition}`);
  fs.rmSync(copy, { recursive: true, force: true });
  fs.cpSync(site, copy, { recursive: true });
  const server = await serve(copy);
  const base = `http://127.0.0.1:${server.address().port}`;
  const profile = path.join(options.work, `profile-${edition}`);
  fs.rmSync(profile, { recursive: true, force: true });
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: options.chromium, chromiumSandbox: false, ...deviceOptions(DESK),
  });
  const page = context.pages()[0] ?? await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  const program = options.orvelten.replace(/orvelten$/, `orvelt${edition}`);
  try {
    await page.goto(`${base}/${edition}/`);
    await pauses(page, 1);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: WAIT_MS });
    const cdp = await context.newCDPSession(page);
    // The browser's answer may lag the worker's start: asked again at each of the page's frames
    // until it has none, with a deadline against a hang.
    let problems = [];
    for (const started = Date.now(); Date.now() - started < WAIT_MS;) {
      problems = (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors;
      if (!problems.length) break;
      await page.evaluate(() => new Promise((frame) => requestAnimationFrame(frame)));
    }
    check(!problems.length, `${edition}: not installable: ${JSON.stringify(problems)}`);

    // Offline: the menu, an item run from it, and a link's keys.
    const runs = async (what, keys, go) => {
      const dump = path.join(options.work, `offline-${edition}-${what}`);
      const trace = runHeadless(program, keys, dump);
      await go();
      await pauses(page, pausesIn(trace));
      const difference = compareScreens(await pictureOf(page), dumpAt(dump, pausesIn(trace)).screen);
      check(!difference, `${edition} offline, ${what}: ${difference}`);
    };
    await context.setOffline(true);
    await runs('menu and item 8', '8\\n0.6\\n', async () => {
      await page.reload();
      await pauses(page, 1);
      await page.keyboard.type('8');
      await page.keyboard.press('Enter');
      await pauses(page, 2);
      await page.keyboard.type('0.6');
      await page.keyboard.press('Enter');
    });
    await runs('a link', '6\\n0.5\\n', () => page.goto(`${base}/${edition}/?keys=6%5Cn0.5%5Cn`));
    await context.setOffline(false);

    // A rebuilt site: new files and a new worker; the first reload shows them, offline too after.
    const before = await cacheNames(page);
    const served = path.join(copy, edition);
    fs.writeFileSync(path.join(served, 'index.html'),
                     fs.readFileSync(path.join(served, 'index.html'), 'utf8').replace('<title>', '<meta name="rebuilt" content="1"><title>'));
    execFileSync('cmake', [`-DSITE_DIR=${copy}`, `-DTEMPLATE=${path.join(root, 'web', 'worker.js.in')}`,
                           '-P', path.join(root, 'web', 'make-worker.cmake')]);
    const rebuilt = () => page.evaluate(() => document.querySelector('meta[name="rebuilt"]') !== null);
    await page.goto(`${base}/${edition}/`);
    check(await rebuilt(), `${edition}: the first reload after a rebuild shows the old page`);
    // The browser looks for a new worker at the visit; it installs its files and drops the old cache.
    // Looked at again at each of the page's frames, with a deadline against a hang.
    let names = before;
    for (const started = Date.now(); (names.length !== 1 || before.includes(names[0])) && Date.now() - started < WAIT_MS;) {
      await page.evaluate(() => new Promise((frame) => requestAnimationFrame(frame)));
      names = await cacheNames(page);
    }
    check(names.length === 1 && !before.includes(names[0]), `${edition}: after a rebuild the caches are ${names.join(', ')}`);
    await context.setOffline(true);
    await page.reload();
    await pauses(page, 1);
    check(await rebuilt(), `${edition}: offline after a rebuild, the old page`);
    console.log(`${edition}: installable, offline after one visit (an item, a link), a rebuilt site picked up ` +
                `(cache ${before.join(', ')} then ${(await cacheNames(page)).join(', ')})`);
  } catch (error) {
    failures.push(`${edition} offline: ${error.message}`);
  } finally {
    if (errors.length) failures.push(`${edition} offline: the page threw ${errors.join('; ')}`);
    await context.close();
    server.close();
  }
}

const server = await serve(site, { '/course-en.html': coursePage('en') });
const base = `http://127.0.0.1:${server.address().port}`;
const desk = await launch(options.chromium, 1);
const phone = await launch(options.chromium, PHONE.ratio);
try {
  await checkKeyboard(desk, base);
  await checkFrame(desk, base);
  await checkTaps(phone, base);
  await checkStartAgain(desk, base);
  await checkStartFailures(desk, base);
} finally {
  await desk.close();
  await phone.close();
  server.close();
}
for (const edition of ['en', 'nl']) await checkOffline(edition);
if (failures.length) {
  console.error(failures.join('\n'));
  process.exit(1);
}
console.log('the pages leave no keyboard trap, say why they cannot start, install and run offline');
