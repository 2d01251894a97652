// The program's 640x480 picture on the page, as large as the page allows. The canvas holds the
// program's own pixels, one to one, and the browser enlarges it, nearest neighbour (the style's
// image-rendering): a frame then costs the browser only the few pixels that changed, and where the
// browser has it the canvas reaches the screen without a frame of the whole page
// (`desynchronized`). Where a whole number of device pixels per picture pixel, 2 or more, fits, the
// picture is enlarged exactly that many times; where only 1 fits it fills the room instead,
// unless the page asks for sharp pixels: then the largest whole factor, 1 too, with black around
// it. In full screen it fills the screen also where the largest whole factor would fill less than
// three quarters of its height (1.6 times on a 1024x768 projector; sharp pixels keep whole
// factors there too). Each picture pixel then covers a block whose sides differ by one device
// pixel at most. The room keeps a margin for the focus outline, so that it never lies off the
// window. A whole enlargement is exact to the device pixel: the canvas's box is that many device
// pixels, with its corner on one (where the browser may round the box to whole CSS pixels, the
// canvas has a spare column or row or two, black, right and below, to make that possible). With
// the on-screen keys shown, picture and keys share the page: side by side or one above the other,
// whichever leaves the larger picture. The focus ring is four thin layers of their own on the
// picture's sides (the page's `.edge`), not the canvas's outline: an outline is painted into the
// page's tiles under the picture, and each frame of an animation would then draw those tiles again.
// The ring lies under the picture, so that where its layers' edges are rounded to device pixels
// they never cover a pixel of it (but over it where it is drawn on the picture's edge).
const OrveltDisplay = (function () {
  'use strict';
  const WIDTH = 640;
  const HEIGHT = 480;
  const GAP = 12;  // CSS px between the picture and the keys; the same as in the page's style
  const KEYS_BESIDE_WIDTH = 280;
  const KEYS_BELOW_MAX_WIDTH = 480;
  const TURNED_HINT_HEIGHT = 40;  // CSS px the line under the picture may take on a turned phone
  const OUTLINE = 2;  // CSS px of the focus outline around the picture; the same as in the page's style
  // A whole enlargement's box is this much of a device pixel larger than the picture, so that
  // however the layout rounds the box's edges it is the picture's size exactly.
  const SLACK = 0.25;

  const canvas = document.getElementById('screen');
  const picture = document.getElementById('picture');  // the canvas and its focus ring
  const stage = document.getElementById('stage');
  const hint = document.getElementById('hint');
  const keybar = document.getElementById('keys');
  const again = document.getElementById('again');
  canvas.width = WIDTH;
  canvas.height = HEIGHT;
  const context = canvas.getContext('2d', { alpha: false, desynchronized: true });
  context.fillStyle = '#000';
  context.fillRect(0, 0, WIDTH, HEIGHT);
  // Whole factors only, 1 included (the page's Sharp pixels switch).
  let sharp = false;

  // Whether the page fills the screen: then the largest factor that fits wherever the largest
  // whole one leaves too much of the screen black.
  const fullScreen = () => Boolean(document.fullscreenElement);

  // The picture's size in device pixels for a room of CSS pixels: `factor` the whole enlargement,
  // or 0 where the picture fills the room. `screenHeight`: the screen's height in full screen.
  function sizeFor(cssWidth, cssHeight, ratio, screenHeight) {
    // A hair of tolerance: 390 * 3 must not come out as 1169.9999.
    const width = Math.max(0, Math.floor(cssWidth * ratio + 1e-6));
    const height = Math.max(0, Math.floor(cssHeight * ratio + 1e-6));
    const factor = Math.floor(Math.min(width / WIDTH, height / HEIGHT));
    const fillsScreen = !screenHeight || 4 * HEIGHT * factor >= 3 * screenHeight * ratio;
    if (factor >= (sharp ? 1 : 2) && (sharp || fillsScreen)) return { factor: factor, width: WIDTH * factor, height: HEIGHT * factor };
    const fitted = Math.max(1, Math.min(width, Math.floor((height * WIDTH) / HEIGHT)));
    return { factor: 0, width: fitted, height: Math.max(1, Math.floor((fitted * HEIGHT) / WIDTH)) };
  }

  // Whether the layout places the canvas's box to the device pixel, as the browser's own count of
  // them shows. That count may be missing, and some emulations of a ratio give CSS pixels there
  // (chromium's device emulation, which rounds the page to CSS pixels before it enlarges it).
  // Until an entry says otherwise it is trusted where the browser has it.
  let boxTrusted = window.ResizeObserverEntry !== undefined &&
    'devicePixelContentBoxSize' in ResizeObserverEntry.prototype;

  // The fewest whole CSS pixels that make whole device pixels at this ratio (2 at 1.5, 4 at 1.25),
  // or 0 for a ratio without a small one.
  function wholeDevicePixelStep(ratio) {
    for (let step = 1; step <= 8; ++step) {
      if (Math.abs(step * ratio - Math.round(step * ratio)) < 1e-6) return step;
    }
    return 0;
  }

  // The canvas's pixels and its box's CSS size for a picture of `size` device pixels. Where the box
  // may be rounded to whole CSS pixels, it is whole steps of them: an enlargement then takes spare
  // columns and rows until its box is whole steps (2 at 1.5 times 2), a fill shrinks to them.
  function boxFor(size, ratio) {
    const slack = size.factor ? SLACK : 0;
    const exact = { pixels: [WIDTH, HEIGHT], css: [(size.width + slack) / ratio, (size.height + slack) / ratio] };
    const step = boxTrusted ? 0 : wholeDevicePixelStep(ratio);
    if (!step) return exact;
    const stepDevice = Math.round(step * ratio);
    if (!size.factor) {
      const whole = (device) => Math.max(1, Math.floor(device / stepDevice)) * step;
      return { pixels: [WIDTH, HEIGHT], css: [whole(size.width), whole(size.height)] };
    }
    const spared = (pictureSize) => {
      let pixels = pictureSize;
      while ((pixels * size.factor) % stepDevice) ++pixels;
      return pixels;
    };
    const pixels = [spared(WIDTH), spared(HEIGHT)];
    return { pixels: pixels, css: pixels.map((p) => (p * size.factor) / ratio) };
  }

  // The height the line under the picture, the button under it at the end and, on a narrow page,
  // the footer take (in full screen the line and the footer are hidden while the program runs).
  const footer = document.querySelector('footer');
  function heightBelow() {
    let height = 0;
    for (const element of [hint, again, footer]) {
      const style = getComputedStyle(element);
      if (element.hidden || style.display === 'none' || style.position === 'fixed') continue;
      height += element.offsetHeight + parseFloat(style.marginTop) + parseFloat(style.marginBottom);
    }
    return height;
  }

  // The picture's size for a room, and where the keys go: with the outline's margin all round
  // where that costs no whole factor and, in full screen, where the picture does not fill the
  // screen anyway (else the outline is drawn inside the picture's edge).
  function arrange(roomWidth, roomHeight, ratio, screenHeight) {
    const framed = arrangeIn(roomWidth - 2 * OUTLINE, roomHeight - 2 * OUTLINE, ratio, screenHeight);
    const whole = arrangeIn(roomWidth, roomHeight, ratio, screenHeight);
    if (framed.size.factor >= whole.size.factor && (framed.size.factor || !screenHeight)) return framed;
    whole.inset = true;
    return whole;
  }

  function arrangeIn(roomWidth, roomHeight, ratio, screenHeight) {
    if (keybar.hidden) return { arrangement: 'alone', size: sizeFor(roomWidth, roomHeight, ratio, screenHeight) };
    const below = sizeFor(roomWidth, roomHeight - keybar.offsetHeight - GAP, ratio, screenHeight);
    const beside = sizeFor(roomWidth - KEYS_BESIDE_WIDTH - GAP, roomHeight, ratio, screenHeight);
    return beside.width > below.width ? { arrangement: 'beside', size: beside } : { arrangement: 'below', size: below };
  }

  function layout() {
    const ratio = window.devicePixelRatio || 1;
    const page = document.documentElement;
    const roomWidth = page.clientWidth;
    const roomHeight = page.clientHeight - heightBelow();
    const screenHeight = fullScreen() ? page.clientHeight : 0;
    const { arrangement, size, inset } = arrange(roomWidth, roomHeight, ratio, screenHeight);
    stage.className = arrangement;
    canvas.classList.toggle('inset', Boolean(inset));
    const box = boxFor(size, ratio);
    resizeCanvas(box.pixels[0], box.pixels[1]);
    canvas.style.width = box.css[0] + 'px';
    canvas.style.height = box.css[1] + 'px';
    keybar.style.width = arrangement === 'beside' ? KEYS_BESIDE_WIDTH + 'px'
      : Math.min(size.width / ratio, KEYS_BELOW_MAX_WIDTH) + 'px';
    const step = boxTrusted ? 0 : wholeDevicePixelStep(ratio);
    snapToDevicePixels(step || 1 / ratio);
    // Upright, with the keys: would the picture be larger turned?
    if (Module.orvelt && Module.orvelt.suggestTurning) {
      const upright = !keybar.hidden && roomHeight > roomWidth;
      const turned = upright && arrange(page.clientHeight, page.clientWidth - TURNED_HINT_HEIGHT, ratio, 0).size;
      Module.orvelt.suggestTurning(Boolean(turned) && turned.width > size.width);
    }
  }

  // Moves the canvas by less than `step` CSS pixels, so that its corner sits on a multiple of them.
  // (The box around it moves, and the focus ring on its edges with it.)
  function snapToDevicePixels(step) {
    picture.style.left = '0px';
    picture.style.top = '0px';
    const box = canvas.getBoundingClientRect();
    const offset = (at) => Math.round(at / step) * step - at + 'px';
    picture.style.left = offset(box.left);
    picture.style.top = offset(box.top);
  }

  // A new size keeps the picture (the spare columns and rows are black).
  function resizeCanvas(width, height) {
    if (canvas.width === width && canvas.height === height) return;
    const kept = context.getImageData(0, 0, WIDTH, HEIGHT);
    canvas.width = width;
    canvas.height = height;
    context.fillStyle = '#000';
    context.fillRect(0, 0, width, height);
    context.putImageData(kept, 0, 0);
  }

  // The box's device pixels, where the browser counts them: a count that is not the layout's
  // (an emulated ratio) puts the box on whole CSS pixels from then on.
  function checkBox(entry) {
    const ratio = window.devicePixelRatio || 1;
    const box = entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
    const width = Math.round(entry.contentRect.width * ratio);
    const height = Math.round(entry.contentRect.height * ratio);
    if (boxTrusted && (!box || Math.abs(box.inlineSize - width) > 1 || Math.abs(box.blockSize - height) > 1)) {
      boxTrusted = false;
      layout();
    }
  }

  if (window.ResizeObserver && boxTrusted) {
    const observer = new ResizeObserver((entries) => checkBox(entries[entries.length - 1]));
    observer.observe(canvas, { box: 'device-pixel-content-box' });
  }
  window.addEventListener('resize', layout);
  document.addEventListener('fullscreenchange', layout);
  layout();

  return {
    // The program's own pixels, 640x480: the canvas itself (with its spare columns and rows, if any).
    picture: canvas,
    width: WIDTH,
    height: HEIGHT,
    layout: layout,

    // Whole factors only (1 too), or as large as the room allows.
    setSharp: function (on) {
      sharp = on;
      layout();
    },

    // Shows the program's pixels (RGBA, 640x480): those of `rects` (left, top, width, height each).
    show: function (rgba, rects) {
      const image = new ImageData(rgba, WIDTH, HEIGHT);
      for (let i = 0; i + 3 < rects.length; i += 4) context.putImageData(image, 0, 0, rects[i], rects[i + 1], rects[i + 2], rects[i + 3]);
    },

    clear: function () {
      context.fillStyle = '#000';
      context.fillRect(0, 0, canvas.width, canvas.height);
    },
  };
})();
