// The browser half of bench/browser-cost.sh: chromium's CPU (all its processes) on a blank page
// and while item 7 animates, then the page's pace with the CPU throttled 6 times.
//   node bench/browser-cost.mjs --chromium PATH --base URL --seconds N --work DIR
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const { chromium } = createRequire(path.join(here, '../tests/web/'))('playwright-core');
const { values: options } = parseArgs({
  options: { chromium: { type: 'string' }, base: { type: 'string' }, seconds: { type: 'string' }, work: { type: 'string' } },
});
const seconds = Number(options.seconds);
const TICK_MS = 54.9254;

// CPU time in nanoseconds so far of a process and every process below it.
function treeNs(root) {
  const children = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(entry));
    } catch {}
  }
  let total = 0;
  const visit = (pid) => {
    try {
      for (const task of fs.readdirSync(`/proc/${pid}/task`)) {
        total += Number(fs.readFileSync(`/proc/${pid}/task/${task}/schedstat`, 'utf8').split(' ')[0]);
      }
    } catch {}
    for (const child of children.get(pid) ?? []) visit(child);
  };
  visit(root);
  return total;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
async function cpuPercent(pid) {
  const before = treeNs(pid);
  await sleep(seconds * 1000);
  return ((treeNs(pid) - before) / 1e7 / seconds).toFixed(2);
}

// Headless, with nothing of its own on the network; playwright gives each launch a new empty profile.
const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync'];
const run = async (what) => {
  const server = await chromium.launchServer({ executablePath: options.chromium, chromiumSandbox: false, args });
  const browser = await chromium.connect(server.wsEndpoint());
  try {
    const page = await browser.newPage({ viewport: { width: 1400, height: 1000 } });
    return await what(browser, page, server.process().pid);
  } finally {
    await browser.close();
    await server.close();
  }
};
// Item 7 at 0.5 from a link: the animation runs from the second pause's Enter on.
const animating = async (page) => {
  await page.goto(`${options.base}/en/?keys=7%5Cn0.5%5Cn`);
  await page.waitForFunction(() => Module.orvelt.events.filter((e) => e.startsWith('pause ')).length >= 2);
  await sleep(1000);
};

const blank = await run(async (browser, page, pid) => {
  await page.goto('about:blank');
  await sleep(2000);
  return cpuPercent(pid);
});
const item7 = await run(async (browser, page, pid) => {
  await animating(page);
  await sleep(2000);
  return cpuPercent(pid);
});
const pace = await run(async (browser, page) => {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 6 });
  await animating(page);
  await page.evaluate(() => {
    window.frameTimes = [];
    const present = Module.orvelt.present;
    Module.orvelt.present = function (...a) {
      window.frameTimes.push(performance.now());
      return present.apply(this, a);
    };
  });
  await sleep(seconds * 1000);
  const times = await page.evaluate(() => window.frameTimes);
  return { frames: times.length, mean: (times[times.length - 1] - times[0]) / (times.length - 1) };
});
console.log(`browser (chromium headless, 1400x1000, item 7 at 2x), ${seconds} s each, CPU in % of one core (all processes):`);
console.log(`  a blank page:              ${blank}`);
console.log(`  the page animating item 7: ${item7}   (${(item7 - blank).toFixed(2)} above the blank page; target: at most 3)`);
console.log(`  pace at 6x CPU throttling: ${pace.frames} frames, mean interval ${pace.mean.toFixed(2)} ms ` +
            `(${((100 * (pace.mean - TICK_MS)) / TICK_MS).toFixed(2)}% from 54.93 ms; target: within 1%)`);
