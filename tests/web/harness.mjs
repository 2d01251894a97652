// What the browser tests share: the static folder served from localhost, chromium at a chosen
// device-pixel ratio, the native headless runs to hold the page against, and the comparisons.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { chromium } from 'playwright-core';

import { decodePng } from './png.mjs';

export const WIDTH = 640;
export const HEIGHT = 480;

// The labels of the page's keys and buttons in each edition, each key's name for a screen reader
// too (the digits, "." and "-" are labelled as they are).
export const LABELS = {
  en: { Backspace: 'Backspace', Enter: 'Enter', Space: 'Space', Escape: 'Menu (Escape)', Back: 'Back', Next: 'Next',
        Freeze: 'Freeze', Echo: 'Echo', FullScreen: 'Full screen', StartAgain: 'Start again' },
  nl: { Backspace: 'Wissen', Enter: 'Enter', Space: 'Spatie', Escape: 'Menu (Escape)', Back: 'Terug', Next: 'Verder',
        Freeze: 'Stilzetten', Echo: 'Echo', FullScreen: 'Volledig scherm', StartAgain: 'Opnieuw beginnen' },
};

// The keys of a script, each in the script's own notation ("\\n", "{shift}", "a").
export function splitKeys(script) {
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
export function runHeadless(program, script, dump) {
  fs.rmSync(dump, { recursive: true, force: true });
  try {
    execFileSync(program, ['--headless', '--keys', script, '--dump', dump], { stdio: 'pipe' });
  } catch (e) {
    if (e.status !== 3) throw e;  // 3: the keys ran out, the usual end of a session
  }
  return fs.readFileSync(path.join(dump, 'trace.txt'), 'utf8').trim().split('\n');
}

export const pausesIn = (trace) => trace.filter((line) => line.startsWith('pause ')).length;

// The trace as the page keeps it: no frame counts, and no end while the program still waits.
export const comparable = (trace) =>
  trace.filter((line) => line !== 'end keys').map((line) => line.replace(/ frames=\d+$/, ''));

// Pause `number` of a dump folder: its screen (RGBA) and its text.
export function dumpAt(dump, number) {
  const base = path.join(dump, String(number).padStart(4, '0'));
  return { screen: decodePng(fs.readFileSync(`${base}.png`)), text: fs.readFileSync(`${base}.txt`, 'utf8') };
}

// The program's own 640x480 pixels as the page last drew them (before any enlargement).
export async function pictureOf(frame) {
  const base64 = await frame.evaluate(({ width, height }) => {
    const data = Module.orvelt.picture().getContext('2d').getImageData(0, 0, width, height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return btoa(text);
  }, { width: WIDTH, height: HEIGHT });
  return Buffer.from(base64, 'base64');
}

// "" when the picture shows the dump exactly, else what differs.
export function compareScreens(actual, expected) {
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

// Serves `root`; `extra` maps further paths to pages made on the spot.
export function serve(root, extra = {}) {
  const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                  '.webmanifest': 'application/manifest+json', '.png': 'image/png' };
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (name in extra) {
      response.writeHead(200, { 'content-type': types['.html'] }).end(extra[name]);
      return;
    }
    let file = path.join(root, name);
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

// Chromium drawing at `ratio` device pixels per CSS pixel, as a screen of that density does (an
// emulated ratio alone does not reach the canvas's device-pixel box).
export function launch(chromiumPath, ratio = 1) {
  const args = ratio === 1 ? [] : [`--force-device-scale-factor=${ratio}`];
  return chromium.launch({ executablePath: chromiumPath, chromiumSandbox: false, args });
}

// A phone or tablet: touch, a coarse pointer and the page laid out for its width.
export const deviceOptions = ({ width, height, ratio = 1, touch = false }) => ({
  viewport: { width, height }, deviceScaleFactor: ratio, isMobile: touch, hasTouch: touch,
});
