// The browser edition in a real browser: serves the static folder from localhost, drives each
// edition's page in Debian's chromium with the keys of a session, and holds every pause of it
// against the native headless run of the same keys: the canvas pixel for pixel against the dumped
// PNG, and the cues and pauses in order against the dump's trace.
//
//   node e2e.mjs --site DIR --orvelten PATH --orveltnl PATH --chromium PATH --work DIR
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { chromium } from 'playwright-core';

import { decodePng } from './png.mjs';

// Sessions, as headless key scripts. Keys go to the page one at a time, each only once the page
// has reached the pause at which the headless run pressed it.
const SESSIONS = [
  // Item 6 at beta = 0.5: the menu, the velocity prompt and the first light clocks.
  { edition: 'en', keys: '6\\n0.5\\n  ' },
  // Item 5 in the Dutch edition, slips mended with Escape and Backspace, and on to the exit.
  { edition: 'nl', keys: '5\\nx\\e0.7x\\b\\b5\\n 0\\n\\n' },
  // The first text pages, one turned with a press of Shift that is not the space bar.
  { edition: 'en', keys: '1\\n {shift}  ' },
  // Typed at once, while the opening cue still plays: the keys wait in the buffer for the prompt.
  { edition: 'nl', keys: '2\\n', typeAhead: true },
];
// How long the page may take to reach a pause: a margin for the cues, and for an animation far
// more than its frames take (a frame waits at most a few clock ticks).
const PAUSE_MARGIN_MS = 15_000;
const FRAME_ALLOWANCE_MS = 500;
const PAGE_BYTES_BUDGET = 1024 * 1024;
const LOAD_MS_BUDGET = 5000;  // from the request to the program's first cue; locally far less
const WIDTH = 640;
const HEIGHT = 480;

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

// The keys of a script, each in the script's own notation ("\\n", "{shift}", "a").
function splitKeys(script) {
  const keys = [];
  for (let i = 0; i < script.length; ) {
    if (script[i] === '\\') {
      keys.push(script.slice(i, i + 2));
      i += 2;
    } else if (script[i] === '{') {
      const end = script.indexOf('}', i);
      keys.push(script.slice(i, end + 1));
      i = end + 1;
    } else {
      const c = String.fromCodePoint(script.codePointAt(i));
      keys.push(c);
      i += c.length;
    }
  }
  return keys;
}

// The headless run of a script: its trace lines, and the dump folder.
function runHeadless(edition, script, dump) {
  fs.rmSync(dump, { recursive: true, force: true });
  try {
    execFileSync(programs[edition], ['--headless', '--keys', script, '--dump', dump], { stdio: 'pipe' });
  } catch (e) {
    if (e.status !== 3) throw e;  // 3: the keys ran out, the usual end of a session
  }
  return fs.readFileSync(path.join(dump, 'trace.txt'), 'utf8').trim().split('\n');
}

const pausesIn = (trace) => trace.filter((line) => line.startsWith('pause ')).length;

// The trace as the page keeps it: no frame counts, and no end while the program still waits.
const comparable = (trace) =>
  trace.filter((line) => line !== 'end keys').map((line) => line.replace(/ frames=\d+$/, ''));

async function pressKey(page, key) {
  const named = { '\\n': 'Enter', '\\b': 'Backspace', '\\e': 'Escape', '{shift}': 'Shift' };
  if (key === '\\\\') await page.keyboard.type('\\');
  else if (key in named) await page.keyboard.press(named[key]);
  else await page.keyboard.type(key);
}

async function canvasPixels(page) {
  const base64 = await page.evaluate(({ width, height }) => {
    const data = document.getElementById('screen').getContext('2d').getImageData(0, 0, width, height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return btoa(text);
  }, { width: WIDTH, height: HEIGHT });
  return Buffer.from(base64, 'base64');
}

// "" when the page shows the dump exactly, else what differs.
function compareScreens(actual, expected) {
  if (expected.width !== WIDTH || expected.height !== HEIGHT) return `the dump is ${expected.width}x${expected.height}`;
  let count = 0, first = null;
  for (let i = 0; i < WIDTH * HEIGHT; ++i) {
    const a = actual.subarray(4 * i, 4 * i + 4), e = expected.rgba.subarray(4 * i, 4 * i + 4);
    if (!a.equals(e)) {
      ++count;
      first ??= `(${i % WIDTH}, ${Math.floor(i / WIDTH)}) is ${[...a]} instead of ${[...e]}`;
    }
  }
  return count ? `${count} pixels differ, the first ${first}` : '';
}

function serve(root) {
  const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm' };
  const server = http.createServer((request, response) => {
    let file = path.join(root, decodeURIComponent(new URL(request.url, 'http://localhost').pathname));
    if (!file.startsWith(root)) file = root;
    if (file.endsWith('/')) file += 'index.html';
    fs.readFile(file, (error, body) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      server.bytesServed += body.length;
      response.writeHead(200, { 'content-type': types[path.extname(file)] ?? 'application/octet-stream' }).end(body);
    });
  });
  server.bytesServed = 0;
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function runSession(browser, base, session, index, failures) {
  const name = `session ${index + 1} (${session.edition}: ${session.keys})`;
  const folder = path.join(options.work, `session-${index + 1}`);
  const trace = runHeadless(session.edition, session.keys, path.join(folder, 'dump'));
  // Where each key is pressed: after the pause at which a run holding only the keys before it ends.
  const keys = splitKeys(session.keys);
  const pressAt = keys.map((_, k) => pausesIn(runHeadless(session.edition, keys.slice(0, k).join(''), path.join(folder, 'prefix'))));

  const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  const frames = trace.filter((line) => line.startsWith('pause ')).map((line) => Number(line.match(/frames=(\d+)/)[1]));
  const pausesReached = async (count) => {
    await page.waitForFunction((n) => Module.orvelt.events.filter((e) => e.startsWith('pause ')).length >= n, count,
                               { timeout: PAUSE_MARGIN_MS + FRAME_ALLOWANCE_MS * frames[count - 1], polling: 20 });
  };
  let compared = 0;
  const compareUpTo = async (count) => {
    for (; compared < count; ++compared) {
      await pausesReached(compared + 1);
      const number = String(compared + 1).padStart(4, '0');
      const difference = compareScreens(await canvasPixels(page), decodePng(fs.readFileSync(path.join(folder, 'dump', `${number}.png`))));
      if (difference) {
        fs.writeFileSync(path.join(folder, `page-${number}.png`),
                         Buffer.from((await page.evaluate(() => document.getElementById('screen').toDataURL())).split(',')[1], 'base64'));
        failures.push(`${name}, pause ${number}: ${difference} (the page's screen is in ${folder})`);
      }
    }
  };

  const failuresBefore = failures.length;
  try {
    const servedBefore = base.server.bytesServed;
    const started = Date.now();
    await page.goto(`${base.url}/${session.edition}/`);
    await page.waitForFunction(() => window.Module?.orvelt?.events.length > 0, null, { timeout: LOAD_MS_BUDGET });
    const loadMs = Date.now() - started;
    const bytes = base.server.bytesServed - servedBefore;
    console.log(`${session.edition}: the page loaded ${(bytes / 1024).toFixed(0)} KiB and started in ${loadMs} ms`);
    if (bytes > PAGE_BYTES_BUDGET) failures.push(`${name}: the page loads ${bytes} bytes`);

    if (session.typeAhead) {
      // Only the last pause stays on the screen; the page passes the others on the keys it has.
      for (const key of keys) await pressKey(page, key);
      compared = pausesIn(trace) - 1;
    } else {
      for (let k = 0; k < keys.length; ++k) {
        await compareUpTo(pressAt[k]);
        await pressKey(page, keys[k]);
      }
    }
    await compareUpTo(pausesIn(trace));
    const expected = comparable(trace);
    try {
      await page.waitForFunction((n) => Module.orvelt.events.length >= n, expected.length, { timeout: PAUSE_MARGIN_MS });
    } catch {
      // too few: the comparison below says which
    }
    const actual = await page.evaluate(() => Module.orvelt.events.slice());
    if (JSON.stringify(actual) !== JSON.stringify(expected)) {
      failures.push(`${name}: the page went through\n  ${actual.join('\n  ')}\nthe headless run through\n  ${expected.join('\n  ')}`);
    }
    if (failures.length === failuresBefore) {
      const screens = session.typeAhead ? 'the last screen' : `${compared} screens`;
      console.log(`${name}: ${screens} and ${expected.length} events as in the headless run`);
    }
  } catch (error) {
    failures.push(`${name}: ${error.message}`);
  } finally {
    if (errors.length) failures.push(`${name}: the page threw ${errors.join('; ')}`);
    await page.close();
  }
}

const server = await serve(path.resolve(options.site));
const base = { server, url: `http://127.0.0.1:${server.address().port}` };
const browser = await chromium.launch({ executablePath: options.chromium, chromiumSandbox: false });
const failures = [];
try {
  for (const [index, session] of SESSIONS.entries()) await runSession(browser, base, session, index, failures);
} finally {
  await browser.close();
  server.close();
}
if (failures.length) {
  console.error(failures.join('\n'));
  process.exit(1);
}
console.log('the browser edition shows every pause as the headless run does');
