// The served site as a school's server gives it: Python's own web server (validators, no
// Cache-Control) with files a month old. A rebuilt site copied over it arrives whole at the first
// ordinary visit; a cache with files missing is mended by the next visit online; after one visit to
// one edition the front page and every edition start offline, each at its address (without its
// slash too, and with a link's keys); a server that hangs is given up for the kept files.
//
//   node site-checks.mjs --site DIR --orvelten PATH --chromium PATH --work DIR
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { chromium } from 'playwright-core';

import { compareScreens, deviceOptions, dumpAt, pausesIn, pictureOf, runHeadless } from './harness.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const DESK = { width: 1280, height: 800 };
const WAIT_MS = 30_000;
const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.webmanifest': 'application/manifest+json', '.png': 'image/png' };
// As a school's IT would start chromium: nothing of its own on the network, a profile of its own.
export const QUIET_FLAGS = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                            '--disable-component-update', '--disable-sync'];

const { values: options } = parseArgs({
  options: { site: { type: 'string' }, orvelten: { type: 'string' }, chromium: { type: 'string' }, work: { type: 'string' } },
});
for (const name of ['site', 'orvelten', 'chromium', 'work']) {
  if (!options[name]) throw new Error(`missing --${name}`);
}
const site = path.resolve(options.site);
fs.mkdirSync(options.work, { recursive: true });
const failures = [];
const check = (ok, what) => {
  if (!ok) failures.push(what);
  return ok;
};

// Python's web server on a free port of 127.0.0.1 serving `dir`; resolves once it says where it
// listens. `server.log` collects its request lines ("GET /en/index.wasm HTTP/1.1" 200).
function pythonServer(dir) {
  const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', dir],
                       { stdio: ['ignore', 'pipe', 'pipe'] });
  server.log = [];
  server.stderr.setEncoding('utf8').on('data', (text) => server.log.push(...text.split('\n').filter(Boolean)));
  return new Promise((resolve, reject) => {
    let said = '';
    server.stdout.setEncoding('utf8').on('data', (text) => {
      said += text;
      const port = /port (\d+)/.exec(said);
      if (port) resolve({ server, base: `http://127.0.0.1:${port[1]}` });
    });
    server.on('exit', (code) => reject(new Error(`python3 -m http.server ended with ${code}: ${server.log.join('\n')}`)));
  });
}

// Every file of a folder dated `days` back, as a site copied a while ago is.
function dateBack(dir, days) {
  const when = new Date(Date.now() - days * 86_400_000);
  for (const entry of fs.readdirSync(dir, { recursive: true })) fs.utimesSync(path.join(dir, entry), when, when);
}

// What a rebuild of an edition changes: its page, its script and its program (a custom section
// appended to the WebAssembly module keeps it valid), and the worker made anew for them.
function rebuild(copy, edition) {
  const served = path.join(copy, edition);
  const page = path.join(served, 'index.html');
  fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('<title>', '<meta name="rebuilt" content="1"><title>'));
  fs.appendFileSync(path.join(served, 'index.js'), '\nwindow.orveltRebuiltScript = true;\n');
  const name = Buffer.from('rebuilt');
  fs.appendFileSync(path.join(served, 'index.wasm'), Buffer.concat([Buffer.from([0, name.length + 2, name.length]), name, Buffer.from('x')]));
  execFileSync('cmake', [`-DSITE_DIR=${copy}`, `-DTEMPLATE=${path.join(root, 'web', 'worker.js.in')}`,
                         '-P', path.join(root, 'web', 'make-worker.cmake')]);
}

// The files the site's worker keeps, as it lists them.
const keptFiles = (copy) => [...fs.readFileSync(path.join(copy, 'worker.js'), 'utf8').matchAll(/^ {2}'([^']*)',$/gm)].map((m) => m[1]);

const pauses = (page, count) => page.waitForFunction(
  (n) => window.Module?.orvelt?.events.filter((e) => e.startsWith('pause ')).length >= n, count, { timeout: WAIT_MS, polling: 20 });

// Waits until the one cache of the site holds every file of the worker now served; its name.
function cacheComplete(page, count, notNamed = []) {
  return page.evaluate(async ({ count, notNamed, deadline }) => {
    const complete = async () => {
      const names = (await caches.keys()).filter((n) => n.startsWith('orvelt-'));
      if (names.length !== 1 || notNamed.includes(names[0])) return null;
      return (await (await caches.open(names[0])).keys()).length === count ? names[0] : null;
    };
    const until = Date.now() + deadline;
    for (let name = await complete(); ; name = await complete()) {
      if (name) return name;
      if (Date.now() > until) throw new Error(`the cache is not complete: ${(await caches.keys()).join(', ')}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }, { count, notNamed, deadline: WAIT_MS });
}

async function launchProfile(name) {
  const profile = path.join(options.work, `profile-${name}`);
  fs.rmSync(profile, { recursive: true, force: true });
  return chromium.launchPersistentContext(profile, {
    executablePath: options.chromium, chromiumSandbox: false, args: QUIET_FLAGS, ...deviceOptions(DESK),
  });
}

// Offline: each address starts what it names.
async function checkWholeSiteOffline(context, page, base, what) {
  await context.setOffline(true);
  try {
    await page.goto(`${base}/`);
    check(await page.locator('a[href="en/"]').count() === 1, `${what}: offline the front page does not show`);
    for (const address of ['/en/', '/en', '/nl/', '/nl', '/de/', '/de']) {
      try {
        await page.goto(`${base}${address}`);
        await pauses(page, 1);
        check(new URL(page.url()).pathname === `${address.replace(/\/$/, '')}/`, `${what}: offline ${address} is at ${page.url()}`);
      } catch (error) {
        failures.push(`${what}: offline ${address} does not start: ${error.message.split('\n')[0]}`);
      }
    }
    // A link's keys, held against the native run of them.
    const script = '8\\n0.6\\n';
    const dump = path.join(options.work, `offline-link-${what.replace(/\W+/g, '-')}`);
    const trace = runHeadless(options.orvelten.replace(/orvelten$/, 'orveltnl'), script, dump);
    try {
      await page.goto(`${base}/nl/?keys=8%5Cn0.6%5Cn`);
      await pauses(page, pausesIn(trace));
      const difference = compareScreens(await pictureOf(page), dumpAt(dump, pausesIn(trace)).screen);
      check(!difference, `${what}: offline, the Dutch link to item 8: ${difference}`);
    } catch (error) {
      failures.push(`${what}: offline the Dutch link does not start: ${error.message.split('\n')[0]}`);
    }
  } finally {
    await context.setOffline(false);
  }
}

// Visit, rebuild over the served files, visit again: the new page, script and program; then the
// cache with files taken out, mended by the next visit online, and the whole site offline.
async function checkRebuiltAndMended() {
  const copy = path.join(options.work, 'site-python');
  fs.rmSync(copy, { recursive: true, force: true });
  fs.cpSync(site, copy, { recursive: true });
  dateBack(copy, 30);
  const { server, base } = await pythonServer(copy);
  const context = await launchProfile('python');
  const page = context.pages()[0] ?? await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  try {
    await page.goto(`${base}/en/`);
    await pauses(page, 1);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: WAIT_MS });
    const first = await cacheComplete(page, keptFiles(copy).length);
    // A second ordinary visit, with the worker in charge: what the browser keeps of the files now.
    await page.goto(`${base}/en/`);
    await pauses(page, 1);

    rebuild(copy, 'en');
    dateBack(copy, 29);
    const from = server.log.length;
    await page.goto(`${base}/en/`);
    await pauses(page, 1);
    const seen = await page.evaluate(() => ({
      page: document.querySelector('meta[name="rebuilt"]') !== null, script: window.orveltRebuiltScript === true,
    }));
    const wasm = server.log.slice(from).some((line) => line.includes('"GET /en/index.wasm HTTP/1.1" 200'));
    check(seen.page && seen.script && wasm,
          `the first visit after a rebuild: new page ${seen.page}, new script ${seen.script}, new program ${wasm}`);
    const second = await cacheComplete(page, keptFiles(copy).length, [first]);

    // Files taken out of the cache come back at the next visit online.
    const taken = ['en/index.wasm', 'en/index.js', 'en/', './'];
    await page.evaluate(async ({ name, taken }) => {
      const cache = await caches.open(name);
      for (const file of taken) await cache.delete(new URL(`/${file}`.replace('/./', '/'), location).href);
    }, { name: second, taken });
    await page.goto(`${base}/nl/`);
    await pauses(page, 1);
    try {
      await cacheComplete(page, keptFiles(copy).length);
    } catch {
      failures.push(`a visit online does not put back ${taken.join(', ')}`);
    }
    await checkWholeSiteOffline(context, page, base, 'after a rebuild and a mended cache');
    console.log(`python3 -m http.server, files a month old: a rebuild arrives at the first visit (cache ${first} then ` +
                `${second}), a visit online mends the cache, the whole site starts offline`);
  } catch (error) {
    failures.push(`the rebuilt site: ${error.message}`);
  } finally {
    if (errors.length) failures.push(`the rebuilt site: the page threw ${errors.join('; ')}`);
    await context.close();
    server.kill();
  }
}

// One visit to the Dutch edition alone, then everything offline.
async function checkOneVisit() {
  const { server, base } = await pythonServer(site);
  const context = await launchProfile('one-visit');
  const page = context.pages()[0] ?? await context.newPage();
  try {
    await page.goto(`${base}/nl/`);
    await pauses(page, 1);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: WAIT_MS });
    await cacheComplete(page, keptFiles(site).length);
    await checkWholeSiteOffline(context, page, base, 'after one visit to the Dutch edition');
    console.log('after one visit to one edition: the front page and every edition start offline, a link too');
  } catch (error) {
    failures.push(`one visit: ${error.message}`);
  } finally {
    await context.close();
    server.kill();
  }
}

// A server that stops answering (a school's network that hangs): after 3 s the kept files serve.
async function checkStalledServer() {
  let stalled = false;
  const waiting = [];
  const server = http.createServer((request, response) => {
    if (stalled) {
      waiting.push(response);  // never answered while the server hangs
      return;
    }
    let file = path.join(site, decodeURIComponent(new URL(request.url, 'http://localhost').pathname));
    if (!file.startsWith(site)) file = site;
    if (file.endsWith('/')) file += 'index.html';
    fs.readFile(file, (error, body) => {
      if (error) return response.writeHead(404).end();
      response.writeHead(200, { 'content-type': TYPES[path.extname(file)] ?? 'application/octet-stream' }).end(body);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const base = `http://127.0.0.1:${server.address().port}`;
  const context = await launchProfile('stalled');
  const page = context.pages()[0] ?? await context.newPage();
  try {
    await page.goto(`${base}/en/`);
    await pauses(page, 1);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: WAIT_MS });
    await cacheComplete(page, keptFiles(site).length);
    stalled = true;
    await page.goto(`${base}/en/?keys=8%5Cn0.6%5Cn`, { timeout: WAIT_MS });
    await pauses(page, 3);
    check(waiting.length > 0, 'a hanging server: the page never asked it');
    console.log(`a server that hangs: the page starts from the kept files (${waiting.length} requests left unanswered)`);
  } catch (error) {
    failures.push(`a hanging server: the page does not start from the kept files: ${error.message.split('\n')[0]}`);
  } finally {
    await context.close();
    for (const response of waiting) response.destroy();
    server.closeAllConnections();
    server.close();
  }
}

await checkRebuiltAndMended();
await checkOneVisit();
await checkStalledServer();
if (failures.length) {
  console.error(failures.join('\n'));
  process.exit(1);
}
console.log('the site arrives rebuilt at the first visit, mends its cache and starts offline whole');
