// The browser half of bench/browser-cost.sh: chromium's CPU (all its processes) on a blank page,
// on the barest page that changes a canvas at the program's pace, and while item 7 animates, then
// the page's pace with the CPU throttled 6 times. On a shared, loaded machine the CPU figures
// scatter: --rounds N measures the three pages N times each, in turns, and prints every round, the
// median and the spread.
//   node bench/browser-cost.mjs --chromium PATH --base URL --seconds N --work DIR [--rounds N]
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const { chromium } = createRequire(path.join(here, '../tests/web/'))('playwright-core');
const { values: options } = parseArgs({
  options: { chromium: { type: 'string' }, base: { type: 'string' }, seconds: { type: 'string' }, work: { type: 'string' },
             rounds: { type: 'string', default: '1' } },
});
const seconds = Number(options.seconds);
const TICK_MS = 54.9254;

// CPU time in nanoseconds so far of a process and every process below it, in all and by kind of
// process (chromium's --type: the browser itself, the renderer that runs the page, the gpu-process
// that composites and draws it, utilities).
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
  const byKind = { all: 0 };
  const visit = (pid) => {
    let kind = 'other';
    try {
      // (chromium rewrites its children's command lines, one string with blanks)
      const command = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').split(/[\0 ]/);
      kind = (command.find((a) => a.startsWith('--type=')) ?? '--type=browser').slice(7);
      if (!/chrom/.test(command[0])) kind = 'other';
      for (const task of fs.readdirSync(`/proc/${pid}/task`)) {
        const ns = Number(fs.readFileSync(`/proc/${pid}/task/${task}/schedstat`, 'utf8').split(' ')[0]);
        byKind.all += ns;
        byKind[kind] = (byKind[kind] ?? 0) + ns;
      }
    } catch {}
    for (const child of children.get(pid) ?? []) visit(child);
  };
  visit(root);
  return byKind;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// The CPU of `seconds` in % of one core: in all, and by kind of process.
async function cpuPercent(pid) {
  const before = treeNs(pid);
  await sleep(seconds * 1000);
  const after = treeNs(pid);
  const percent = {};
  for (const kind of Object.keys(after)) percent[kind] = (after[kind] - (before[kind] ?? 0)) / 1e7 / seconds;
  return percent;
}
const parts = (p) => Object.entries(p).filter(([k, v]) => k !== 'all' && v >= 0.005).sort((a, b) => b[1] - a[1])
  .map(([k, v]) => `${k} ${v.toFixed(2)}`).join(', ');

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

// The least any picture that changes at the program's pace costs this browser: a page with a
// canvas of the program's size, shown at 2x as the program's is, on which one small square
// changes colour at each tick of 54.9 ms. What the program's page costs above this is its own.
const LEAST_PAGE = `<!doctype html><body style="margin:0;background:#000">
<canvas width="640" height="480" style="width:1280px;height:960px;image-rendering:pixelated"></canvas><script>
const context = document.querySelector('canvas').getContext('2d', { alpha: false, desynchronized: true });
let n = 0;
(function tick() { context.fillStyle = ++n % 2 ? '#ff5555' : '#55ff55'; context.fillRect(n % 600, 200, 5, 5); setTimeout(tick, ${TICK_MS}); })();
</script>`;

const blanks = [], leasts = [], pages = [];
for (let round = 0; round < Number(options.rounds); ++round) {
  blanks.push(await run(async (browser, page, pid) => {
    await page.goto('about:blank');
    await sleep(2000);
    return cpuPercent(pid);
  }));
  leasts.push(await run(async (browser, page, pid) => {
    await page.setContent(LEAST_PAGE);
    await sleep(2000);
    return cpuPercent(pid);
  }));
  pages.push(await run(async (browser, page, pid) => {
    await animating(page);
    await sleep(2000);
    return cpuPercent(pid);
  }));
  if (Number(options.rounds) > 1) {
    console.log(`  round ${round + 1}: blank ${blanks[round].all.toFixed(2)}, least ${leasts[round].all.toFixed(2)}, item 7 ${pages[round].all.toFixed(2)} ` +
                `(${(pages[round].all - blanks[round].all).toFixed(2)} above; ${parts(pages[round])})`);
  }
}
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const figure = (values) => `${median(values).toFixed(2)}` +
  (values.length > 1 ? ` (${Math.min(...values).toFixed(2)} to ${Math.max(...values).toFixed(2)})` : '');
const above = pages.map((p, i) => p.all - blanks[i].all);
const leastAbove = leasts.map((p, i) => p.all - blanks[i].all);
const item7 = pages[pages.length - 1];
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
console.log(`browser (chromium headless, 1400x1000, item 7 at 2x), ${seconds} s each, CPU in % of one core (all processes)` +
            (blanks.length > 1 ? `, the median of ${blanks.length} rounds (lowest to highest):` : ':'));
console.log(`  a blank page:              ${figure(blanks.map((b) => b.all))}`);
console.log(`  the page animating item 7: ${figure(pages.map((p) => p.all))}`);
console.log(`  above the blank page:      ${figure(above)}   (target: at most 3)`);
console.log(`  the least such a picture costs above the blank page: ${figure(leastAbove)}` +
            '   (a bare 640x480 canvas at 2x, one small square changed at each tick)');
console.log(`  by process, last round:    ${parts(item7)}`);
console.log(`  pace at 6x CPU throttling: ${pace.frames} frames, mean interval ${pace.mean.toFixed(2)} ms ` +
            `(${((100 * (pace.mean - TICK_MS)) / TICK_MS).toFixed(2)}% from 54.93 ms; target: within 1%)`);
