// The page as a student with a screen reader and a teacher on a Chromebook meet it: the live
// region while a line is typed (the line half a second after the last key, again on Enter) and when
// an animation starts (the keys that steer it, in the edition's language); the Sharp pixels switch,
// remembered on the device; the version the page shows, and its icon for a home screen.
//
//   node reader-checks.mjs --site DIR --chromium PATH
import fs from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';

import { deviceOptions, launch, serve } from './harness.mjs';

const WAIT_MS = 30_000;
const { values: options } = parseArgs({ options: { site: { type: 'string' }, chromium: { type: 'string' } } });
for (const name of ['site', 'chromium']) {
  if (!options[name]) throw new Error(`missing --${name}`);
}
const site = path.resolve(options.site);
const failures = [];
const check = (ok, what) => {
  if (!ok) failures.push(what);
  return ok;
};

const pauses = (page, count) => page.waitForFunction(
  (n) => window.Module?.orvelt?.events.filter((e) => e.startsWith('pause ')).length >= n, count, { timeout: WAIT_MS, polling: 20 });
const liveText = (page) => page.evaluate(() => document.getElementById('screen-text').textContent);
const liveIs = (page, text) => page.waitForFunction((t) => document.getElementById('screen-text').textContent === t, text, { timeout: WAIT_MS });

// Item 7 at v/c = 0.5: the menu's line, the velocity's line, and the animation that follows.
async function checkReader(browser, base, edition) {
  const context = await browser.newContext(deviceOptions({ width: 1280, height: 800 }));
  const page = await context.newPage();
  // Every text the live region is given, in order, as a screen reader is told of it.
  await page.addInitScript(() => {
    window.liveTexts = [];
    document.addEventListener('DOMContentLoaded', () => {
      new MutationObserver((records) => {
        for (const r of records) for (const node of r.addedNodes) window.liveTexts.push(node.textContent);
      }).observe(document.getElementById('screen-text'), { childList: true });
    });
  });
  try {
    await page.goto(`${base}/${edition}/`);
    await pauses(page, 1);
    const menu = await liveText(page);
    await page.keyboard.type('7');
    try {
      await liveIs(page, '7');
    } catch {
      failures.push(`${edition}: the line typed at the menu is not heard: the live region holds "${(await liveText(page)).trim().slice(0, 60)}"`);
    }
    await page.keyboard.press('Enter');
    await pauses(page, 2);
    check(await liveText(page) !== menu, `${edition}: the velocity's prompt left the menu's text in the live region`);
    // A line cleared with Escape and typed again is heard from the clearing on.
    await page.keyboard.type('0.7');
    try {
      await liveIs(page, '0.7');
    } catch {
      failures.push(`${edition}: the velocity typed is not heard: the live region holds "${(await liveText(page)).trim().slice(0, 60)}"`);
    }
    await page.keyboard.press('Escape');
    await page.keyboard.type('0.5');
    try {
      await liveIs(page, '0.5');
    } catch {
      failures.push(`${edition}: the velocity typed again after Escape is not heard alone: the live region holds "${(await liveText(page)).trim().slice(0, 60)}"`);
    }
    const before = (await page.evaluate(() => window.liveTexts.length));
    await page.keyboard.press('Enter');
    const animation = await page.locator('#hint').getAttribute('data-animation');
    try {
      await liveIs(page, animation);
    } catch {
      failures.push(`${edition}: the animation's start is not heard: the live region holds "${(await liveText(page)).trim().slice(0, 60)}"`);
    }
    const after = await page.evaluate((n) => window.liveTexts.slice(n), before);
    check(after[0] === '0.5', `${edition}: on Enter the live region is given ${JSON.stringify(after.slice(0, 2))}, not the line "0.5" again`);
    const keys = { en: ['Next', 'Back', 'Freeze', 'Escape'], nl: ['Verder', 'Terug', 'Stilzetten', 'Escape'],
                   de: ['Weiter', 'Zurück', 'Anhalten', 'Escape'] }[edition];
    check(animation && keys.every((k) => animation.includes(k)), `${edition}: the animation's words "${animation}" do not name ${keys.join(', ')}`);
    console.log(`${edition}: the typed lines heard after a pause in typing and on Enter, the animation's start: "${animation}"`);
  } finally {
    await context.close();
  }
}

// The switch, on a 1366x768 laptop: filled, then exactly 1x, remembered over a reload, then filled.
async function checkSharpSwitch(browser, base) {
  const context = await browser.newContext(deviceOptions({ width: 1366, height: 768 }));
  const page = await context.newPage();
  // The picture's width in device pixels.
  const width = () => page.evaluate(() => Math.round(document.getElementById('screen').getBoundingClientRect().width * devicePixelRatio));
  try {
    await page.goto(`${base}/nl/`);
    await pauses(page, 1);
    const sharp = page.getByRole('button', { name: 'Scherpe pixels', exact: true });
    check(await sharp.getAttribute('aria-pressed') === 'false', 'sharp pixels: on at the first visit');
    const filled = await width();
    check(filled > 640, `sharp pixels off: the picture is ${filled} device pixels wide`);
    await sharp.click();
    await page.waitForFunction(() => Math.round(document.getElementById('screen').getBoundingClientRect().width) === 640, null, { timeout: WAIT_MS });
    await page.reload();
    await pauses(page, 1);
    check(await sharp.getAttribute('aria-pressed') === 'true' && await width() === 640,
          `sharp pixels: not remembered over a reload (${await sharp.getAttribute('aria-pressed')}, ${await width()} px)`);
    // The keyboard reaches the switch, and its own Enter works it.
    await sharp.focus();
    await page.keyboard.press('Enter');
    await page.waitForFunction((w) => Math.round(document.getElementById('screen').getBoundingClientRect().width) === w, filled, { timeout: WAIT_MS });
    check((await page.evaluate(() => Module.orvelt.sent.length)) === 0, 'sharp pixels: the Enter that works the switch reached the program');
    console.log(`sharp pixels on 1366x768: ${filled} device pixels wide, 640 with the switch, remembered, off again`);
  } finally {
    await context.close();
  }
}

// The version in the footer and beside Start again, and the icon for a home screen.
async function checkVersion(browser, base) {
  const context = await browser.newContext(deviceOptions({ width: 1280, height: 800 }));
  const page = await context.newPage();
  try {
    await page.goto(`${base}/en/?keys=0%5Cn%5Cn`);
    await page.waitForFunction(() => Module.orvelt.events.includes('end exit'), null, { timeout: WAIT_MS });
    const version = /^ORVELT \d+\.\d+\.\d+ \([0-9a-f]{8}\)$/;
    const footer = (await page.locator('footer .version').innerText()).trim();
    const beside = (await page.locator('#again + .version').innerText()).trim();
    check(version.test(footer) && (await page.locator('footer .version').isVisible()), `the footer's version is "${footer}"`);
    check(beside === footer && (await page.locator('#again + .version').isVisible()), `beside Start again: "${beside}"`);
    const icon = await page.locator('link[rel="apple-touch-icon"]').getAttribute('href');
    const file = icon && path.join(site, 'en', icon);
    check(file && fs.existsSync(file) && (await page.request.get(new URL(icon, page.url()).href)).ok(), `the apple-touch-icon is ${icon}`);
    console.log(`the page shows "${footer}" in its footer and beside Start again; its apple-touch-icon is ${icon}`);
  } finally {
    await context.close();
  }
}

const server = await serve(site);
const base = `http://127.0.0.1:${server.address().port}`;
const browser = await launch(options.chromium, 1);
try {
  for (const edition of ['en', 'nl', 'de']) await checkReader(browser, base, edition);
  await checkSharpSwitch(browser, base);
  await checkVersion(browser, base);
} finally {
  await browser.close();
  server.close();
}
if (failures.length) {
  console.error(failures.join('\n'));
  process.exit(1);
}
console.log('the live region follows typing and animations; the switch, the version and the icon are there');
