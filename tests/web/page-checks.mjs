// The browser pages as a whole, beyond the sessions of e2e.mjs: how large the picture is on
// screens of several sizes and densities (read back from chromium's own screenshots, device pixel
// by device pixel), the accessibility of every page (axe-core), and the size of what a student
// downloads.
//
//   node page-checks.mjs --site DIR --orvelten PATH --chromium PATH --work DIR
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import zlib from 'node:zlib';

import { HEIGHT, LABELS, WIDTH, deviceOptions, dumpAt, launch, runHeadless, serve } from './harness.mjs';
import { decodePng } from './png.mjs';

// Screens, with the picture they must show: `factor` a whole enlargement, exact to the device
// pixel; `fill` the largest picture that fits where only 1x would be whole.
const SCREENS = [
  { width: 1400, height: 1000, ratio: 1, factor: 2 },
  { width: 1280, height: 800, ratio: 1.25, factor: 2 },
  { width: 1280, height: 800, ratio: 1.5, factor: 2 },
  { width: 1280, height: 800, ratio: 2, factor: 3 },
  { width: 1280, height: 800, ratio: 3, factor: 4 },
  { width: 844, height: 390, ratio: 3, touch: true, factor: 2, keys: 'beside' },
  { width: 768, height: 1024, ratio: 2, touch: true, factor: 2, keys: 'below' },
  { width: 1366, height: 768, ratio: 1, fill: true },
  // Where the picture fills the window's whole height: the focus outline still within it.
  { width: 1366, height: 657, ratio: 1, fill: true },
  { width: 1920, height: 883, ratio: 1, fill: true },
  // Sharp pixels asked for (the page's switch, remembered on the device): whole factors only, 1x too.
  { width: 1366, height: 768, ratio: 1, factor: 1, sharp: true },
  { width: 1920, height: 883, ratio: 1, factor: 1, sharp: true },
  { width: 1366, height: 768, ratio: 1.5, factor: 2, sharp: true },
  { width: 390, height: 844, ratio: 3, touch: true, factor: 1, keys: 'below', sharp: true },
  { width: 390, height: 844, ratio: 3, touch: true, fill: true, keys: 'below', minWidthShare: 0.95 },
  // Where the page is not told the canvas's device pixels: chromium's own device emulation (which
  // gives CSS pixels there), and a page from which the box is hidden.
  { width: 820, height: 1180, ratio: 2, touch: true, factor: 2, keys: 'below', emulated: true },
  { width: 844, height: 390, ratio: 3, touch: true, factor: 2, keys: 'beside', emulated: true },
  { width: 1280, height: 800, ratio: 1.5, factor: 2, emulated: true },
  { width: 1280, height: 800, ratio: 2, factor: 3, hideBox: true },
  { width: 844, height: 390, ratio: 3, touch: true, factor: 2, keys: 'beside', hideBox: true },
  { width: 1280, height: 800, ratio: 1.5, factor: 2, hideBox: true },
  { width: 1280, height: 800, ratio: 1.25, factor: 2, hideBox: true },
  { width: 390, height: 844, ratio: 3, touch: true, fill: true, keys: 'below', minWidthShare: 0.95, hideBox: true },
];
// The browser a screen is shown in: one drawing at the screen's ratio, or for an emulated ratio
// the plain one.
const browserRatio = (screen) => (screen.emulated ? 1 : screen.ratio);
// An edition's page, its script, its program, its manifest and the site's worker, compressed (the
// icons are not counted: a browser fetches them only to install the page).
const SERVED_GZIP_BUDGET = 100 * 1024;
const SERVED_FILES = ['index.html', 'start.js', 'index.js', 'index.wasm', 'manifest.webmanifest', '../worker.js'];
const SINGLE_FILE_BUDGET = 400 * 1024;
const BLOCKING_IMPACTS = ['serious', 'critical'];

const { values: options } = parseArgs({
  options: { site: { type: 'string' }, orvelten: { type: 'string' }, chromium: { type: 'string' }, work: { type: 'string' } },
});
for (const name of ['site', 'orvelten', 'chromium', 'work']) {
  if (!options[name]) throw new Error(`missing --${name}`);
}
const site = path.resolve(options.site);
const failures = [];

const PALETTE = new Set(['000000', '0000aa', '00aa00', '00aaaa', 'aa0000', 'aa00aa', 'aa5500', 'aaaaaa',
                         '555555', '5555ff', '55ff55', '55ffff', 'ff5555', 'ff55ff', 'ffff55', 'ffffff']);
const hex = (rgba, i) => rgba.subarray(4 * i, 4 * i + 3).toString('hex');

// How many device pixels of the shot differ from the dump enlarged `factor` times with its top
// left corner at (left, top).
function differingPixels(shot, dump, factor, left, top) {
  let count = 0;
  for (let y = 0; y < HEIGHT * factor; ++y) {
    for (let x = 0; x < WIDTH * factor; ++x) {
      const sx = left + x, sy = top + y;
      if (sx < 0 || sy < 0 || sx >= shot.width || sy >= shot.height) { ++count; continue; }
      const s = 4 * (sy * shot.width + sx), d = 4 * (Math.floor(y / factor) * WIDTH + Math.floor(x / factor));
      if (shot.rgba[s] !== dump.rgba[d] || shot.rgba[s + 1] !== dump.rgba[d + 1] || shot.rgba[s + 2] !== dump.rgba[d + 2]) ++count;
    }
  }
  return count;
}

async function checkScreen(browser, url, menu, screen) {
  const name = `${screen.width}x${screen.height} at ratio ${screen.ratio}${screen.touch ? ', touch' : ''}${screen.sharp ? ', sharp pixels' : ''}` +
    `${screen.emulated ? ', emulated' : ''}${screen.hideBox ? ', no device-pixel box' : ''}`;
  const context = await browser.newContext(deviceOptions(screen));
  const page = await context.newPage();
  try {
    if (screen.sharp) await page.addInitScript(() => localStorage.setItem('orvelt-sharp-pixels', '1'));
    if (screen.hideBox) await page.addInitScript(() => { delete ResizeObserverEntry.prototype.devicePixelContentBoxSize; });
    await page.goto(url);
    await page.waitForFunction(() => Module.orvelt.events.some((e) => e.startsWith('pause ')));
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    const layout = await page.evaluate(() => ({
      screen: document.getElementById('screen').getBoundingClientRect().toJSON(),
      keys: document.getElementById('keys').hidden ? null : document.getElementById('keys').getBoundingClientRect().toJSON(),
      hint: document.getElementById('hint').getBoundingClientRect().toJSON(),
      ratio: window.devicePixelRatio,
      // The focus ring's four sides, as laid out (none while it is not shown).
      ring: [...document.querySelectorAll('.edge')].map((e) => e.getBoundingClientRect().toJSON()).filter((e) => e.width && e.height),
      focused: document.activeElement === document.getElementById('screen'),
    }));
    const box = layout.screen, ring = layout.ring;
    // How far the ring reaches beyond the picture's box (0: on its edge, inside it), less the
    // layout's rounding (a 64th of a CSS pixel).
    const o = Math.max(...ring.map((e) => Math.max(box.left - e.left, box.top - e.top, e.right - box.right, e.bottom - box.bottom))) - 1 / 64;
    if (!layout.focused || ring.length !== 4 || box.left - o < 0 || box.top - o < 0 || box.right + o > screen.width || box.bottom + o > screen.height) {
      failures.push(`${name}: the focus outline (${ring.length} sides, ${o} px beyond the picture at ${box.left},${box.top} to ${box.right},${box.bottom}) lies off the window`);
    }
    const shot = decodePng(await page.screenshot({ scale: 'device' }));
    const r = layout.ratio;
    // The ring is drawn: the middle of each side is the outline's yellow on the screen.
    for (const e of ring) {
      const x = Math.floor(((e.left + e.right) / 2) * r), y = Math.floor(((e.top + e.bottom) / 2) * r);
      if (hex(shot.rgba, y * shot.width + x) !== 'ffff55') failures.push(`${name}: the focus outline is not drawn at ${x},${y}`);
    }
    // The picture's pixels hold the 16 colours only: no blending of neighbours.
    const left = Math.round(layout.screen.left * r), top = Math.round(layout.screen.top * r);
    const right = Math.round(layout.screen.right * r), bottom = Math.round(layout.screen.bottom * r);
    let blended = 0;
    for (let y = top; y < bottom; ++y) for (let x = left; x < right; ++x) blended += !PALETTE.has(hex(shot.rgba, y * shot.width + x));
    if (blended) failures.push(`${name}: ${blended} device pixels of the picture are not in the 16 colours`);

    const widthShare = layout.screen.width / screen.width;
    let report = `${((right - left) / WIDTH).toFixed(3)}x, ${(100 * widthShare).toFixed(1)}% of the width`;
    if (screen.factor) {
      // The enlargement is where the canvas is, give or take the rounding of its edges.
      let best = Infinity;
      for (let dy = -2; dy <= 2 && best; ++dy) {
        for (let dx = -2; dx <= 2 && best; ++dx) best = Math.min(best, differingPixels(shot, menu, screen.factor, left + dx, top + dy));
      }
      report = `${screen.factor}x: ${best} of ${WIDTH * HEIGHT * screen.factor ** 2} device pixels differ, ${(100 * widthShare).toFixed(1)}% of the width`;
      if (best) failures.push(`${name}: the picture is not exactly ${screen.factor}x: ${best} device pixels differ`);
    } else {
      // As large as fits: as wide as the page, or as tall as the room above the line under it,
      // less the focus outline's 2 px all round.
      const roomHeight = screen.height - (layout.hint.height + 8) - (screen.keys === 'below' ? layout.keys.height + 12 : 0);
      const fills = layout.screen.width >= screen.width - 5 || layout.screen.height >= roomHeight - 5;
      if (!fills || right - left <= WIDTH) failures.push(`${name}: the picture is ${layout.screen.width}x${layout.screen.height} CSS px, not as large as fits`);
    }
    if (widthShare < (screen.minWidthShare ?? 0)) failures.push(`${name}: the picture fills ${(100 * widthShare).toFixed(1)}% of the width`);
    if (screen.keys) {
      const placed = layout.keys && (screen.keys === 'below' ? layout.keys.top >= layout.screen.bottom : layout.keys.left >= layout.screen.right);
      if (!placed) failures.push(`${name}: the on-screen keys are not ${screen.keys} the picture`);
      else report += `, keys ${screen.keys}`;
    }
    const over = [layout.screen, layout.keys].filter((b) => b && (b.right > screen.width + 0.5 || b.bottom > screen.height + 0.5));
    if (over.length) failures.push(`${name}: part of the page lies off the screen`);
    console.log(`${name}: ${report}`);
  } finally {
    await context.close();
  }
}

// Full screen on a 1024x768 projector: the picture fills it, 1.6 times, each device pixel the colour
// of the picture pixel under its centre (nearest neighbour), black around; with sharp pixels 1x,
// exactly. The focus is taken off the picture first: its outline lies on the picture's edge here.
async function checkFullScreen(browser, url, menu) {
  for (const sharp of [false, true]) {
    const name = `full screen on 1024x768${sharp ? ', sharp pixels' : ''}`;
    const context = await browser.newContext({ ...deviceOptions({ width: 1024, height: 768 }), screen: { width: 1024, height: 768 } });
    const page = await context.newPage();
    try {
      if (sharp) await page.addInitScript(() => localStorage.setItem('orvelt-sharp-pixels', '1'));
      await page.goto(url);
      await page.waitForFunction(() => Module.orvelt.events.some((e) => e.startsWith('pause ')));
      await page.keyboard.press('Alt+Enter');
      await page.waitForFunction(() => document.fullscreenElement !== null);
      await page.evaluate(() => document.activeElement.blur());
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      const box = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().toJSON());
      const shot = decodePng(await page.screenshot());
      const width = Math.round(box.width), height = Math.round(box.height);
      const left = Math.round(box.left), top = Math.round(box.top);
      const expected = sharp ? [640, 480] : [1024, 768];
      if (width !== expected[0] || height !== expected[1]) {
        failures.push(`${name}: the picture is ${box.width}x${box.height} at ${box.left},${box.top}, not ${expected.join('x')}`);
        continue;
      }
      let differing = 0, first = '';
      for (let y = 0; y < shot.height; ++y) {
        for (let x = 0; x < shot.width; ++x) {
          const inside = x >= left && x < left + width && y >= top && y < top + height;
          const column = Math.floor(((2 * (x - left) + 1) * WIDTH) / (2 * width)), row = Math.floor(((2 * (y - top) + 1) * HEIGHT) / (2 * height));
          const want = inside ? hex(menu.rgba, row * WIDTH + column) : '000000';
          const got = hex(shot.rgba, y * shot.width + x);
          if (got !== want) {
            ++differing;
            first ||= `(${x}, ${y}) is ${got}, not ${want}`;
          }
        }
      }
      if (differing) failures.push(`${name}: ${differing} device pixels differ from the picture pixel they cover, the first ${first}`);
      console.log(`${name}: ${(width / WIDTH).toFixed(2)}x, ${differing} of ${shot.width * shot.height} device pixels differ from the picture`);
    } finally {
      await context.close();
    }
  }
}

async function checkAccessibility(browser, url, name, device, axeSource) {
  const context = await browser.newContext(deviceOptions(device));
  const page = await context.newPage();
  try {
    await page.goto(url);
    if (!url.endsWith('/index.html')) await page.waitForFunction(() => Module.orvelt.events.some((e) => e.startsWith('pause ')));
    await page.addScriptTag({ content: axeSource });
    const violations = await page.evaluate(async () => (await axe.run(document, { resultTypes: ['violations'] })).violations
      .map((v) => ({ id: v.id, impact: v.impact, nodes: v.nodes.length })));
    const blocking = violations.filter((v) => BLOCKING_IMPACTS.includes(v.impact));
    console.log(`${name}: axe-core finds ${blocking.length} serious or critical violations` +
                (violations.length ? ` (others: ${violations.map((v) => `${v.id} ${v.impact}`).join(', ')})` : ', none at all'));
    if (blocking.length) failures.push(`${name}: axe-core: ${JSON.stringify(blocking)}`);
    if (!url.endsWith('/index.html')) {
      const screen = await page.evaluate(() => {
        const live = document.getElementById('screen-text');
        return { live: live.getAttribute('aria-live'), hidden: live.getBoundingClientRect().width <= 1 };
      });
      if (screen.live !== 'polite' || !screen.hidden) failures.push(`${name}: the screen's text is not a hidden polite live region`);
      if ((await page.getByRole('img', { name: /\S/ }).count()) !== 1) failures.push(`${name}: the picture has no accessible name`);
      if (device.touch) {
        // Every key once, named by its label; the full-screen button too where the browser has it.
        const labels = LABELS[await page.evaluate(() => document.documentElement.lang)];
        const expected = [...'0123456789.-', ...Object.entries(labels).filter(([key]) => key !== 'StartAgain').map(([, label]) => label)];
        for (const label of expected) {
          if ((await page.getByRole('button', { name: label, exact: true }).count()) !== 1) failures.push(`${name}: no one key named "${label}"`);
        }
        const shown = await page.evaluate(() => [...document.querySelectorAll('#keys button')].map((b) => b.textContent));
        if (shown.length !== expected.length) failures.push(`${name}: the keys are ${shown.join(', ')}, not ${expected.join(', ')}`);
      }
    }
  } finally {
    await context.close();
  }
}

function checkSizes() {
  for (const edition of ['en', 'nl', 'de']) {
    const files = SERVED_FILES.filter((f) => fs.existsSync(path.join(site, edition, f))).map((f) => fs.readFileSync(path.join(site, edition, f)));
    const gzipped = files.reduce((sum, body) => sum + zlib.gzipSync(body, { level: 9 }).length, 0);
    const single = fs.statSync(path.join(site, `orvelt${edition}.html`)).size;
    console.log(`${edition}: the served page ${(gzipped / 1024).toFixed(1)} KiB compressed, the one file ${(single / 1024).toFixed(1)} KiB`);
    if (gzipped > SERVED_GZIP_BUDGET) failures.push(`${edition}: the served page is ${gzipped} bytes compressed`);
    if (single > SINGLE_FILE_BUDGET) failures.push(`${edition}: orvelt${edition}.html is ${single} bytes`);
  }
  // The README's figures for the English edition, held to the built files.
  const readme = fs.readFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)), '../../README.md'), 'utf8').replace(/\s+/g, ' ');
  const kib = (file) => fs.statSync(path.join(site, file)).size / 1024;
  const en = SERVED_FILES.map((f) => path.join('en', f));
  const figures = [
    [/A served page \(the English one\) loads ([\d.]+) KiB/, en.reduce((sum, f) => sum + kib(f), 0)],
    [/index\.wasm ([\d.]+) KiB/, kib('en/index.wasm')], [/index\.js ([\d.]+) KiB/, kib('en/index.js')],
    [/index\.html ([\d.]+) KiB/, kib('en/index.html')],
    [/the manifest and the site's worker ([\d.]+) KiB/, kib('en/manifest.webmanifest') + kib('worker.js')],
    [/([\d.]+) KiB compressed if the server/, en.reduce((sum, f) => sum + zlib.gzipSync(fs.readFileSync(path.join(site, f)), { level: 9 }).length, 0) / 1024],
    [/A one-file edition is ([\d.]+) KiB/, kib('orvelten.html')],
  ];
  for (const [pattern, actual] of figures) {
    const said = pattern.exec(readme);
    if (!said) failures.push(`the README gives no figure for ${pattern}`);
    else if (Math.abs(Number(said[1]) - actual) > 1) failures.push(`the README says ${said[0]}, the built files ${actual.toFixed(1)} KiB`);
  }
  console.log(`the README's sizes: ${figures.map(([p, a]) => a.toFixed(1)).join(', ')} KiB as built`);
  const landing = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
  for (const file of ['orvelten.html', 'orveltnl.html']) {
    if (!landing.includes(`href="${file}" download`)) failures.push(`the landing page does not offer ${file} as a download`);
  }
}

checkSizes();
runHeadless(options.orvelten, '', path.join(options.work, 'menu'));
const menu = dumpAt(path.join(options.work, 'menu'), 1).screen;
const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const server = await serve(site);
const base = `http://127.0.0.1:${server.address().port}`;
try {
  for (const ratio of new Set(SCREENS.map(browserRatio))) {
    const browser = await launch(options.chromium, ratio);
    try {
      for (const screen of SCREENS.filter((s) => browserRatio(s) === ratio)) await checkScreen(browser, `${base}/en/`, menu, screen);
      if (ratio === 1) {
        await checkFullScreen(browser, `${base}/en/`, menu);
        const desk = { width: 1280, height: 800 };
        await checkAccessibility(browser, `${base}/en/`, 'the English page', desk, axeSource);
        await checkAccessibility(browser, `${base}/nl/`, 'the Dutch page', desk, axeSource);
        await checkAccessibility(browser, `${base}/index.html`, 'the landing page', desk, axeSource);
      }
      if (ratio === 3) {
        const phone = { width: 390, height: 844, ratio: 3, touch: true };
        await checkAccessibility(browser, `${base}/en/`, 'the English page on a phone', phone, axeSource);
        await checkAccessibility(browser, `${base}/nl/`, 'the Dutch page on a phone', phone, axeSource);
      }
    } finally {
      await browser.close();
    }
  }
} finally {
  server.close();
}
if (failures.length) {
  console.error(failures.join('\n'));
  process.exit(1);
}
console.log('the pages fit every screen, pass axe-core and keep to their sizes');
