// The program's 640x480 picture on the page, as large as the page allows. Where a whole number of
// device pixels per picture pixel, 2 or more, fits, the picture is enlarged exactly that many times;
// where only 1 fits it fills the room instead (nearest neighbour), unless the page asks for sharp
// pixels: then the largest whole factor, 1 too, with black around it. The room keeps a margin for
// the focus outline, so that it never lies off the window. The canvas holds as many pixels
// as the screen shows for it (its device-pixel box), and the picture is drawn into it here, so no
// rounding of the page's layout can blur or shift a pixel. With the on-screen keys shown, picture and
// keys share the page: side by side or one above the other, whichever leaves the larger picture.
const OrveltDisplay = (function () {
  'use strict';
  const WIDTH = 640;
  const HEIGHT = 480;
  const GAP = 12;  // CSS px between the picture and the keys; the same as in the page's style
  const KEYS_BESIDE_WIDTH = 280;
  const KEYS_BELOW_MAX_WIDTH = 480;
  const TURNED_HINT_HEIGHT = 40;  // CSS px the line under the picture may take on a turned phone
  const OUTLINE = 2;  // CSS px of the focus outline around the picture; the same as in the page's style

  const canvas = document.getElementById('screen');
  const stage = document.getElementById('stage');
  const hint = document.getElementById('hint');
  const keybar = document.getElementById('keys');
  const again = document.getElementById('again');
  const context = canvas.getContext('2d', { alpha: false });
  // The program's own pixels, one to one.
  const picture = document.createElement('canvas');
  picture.width = WIDTH;
  picture.height = HEIGHT;
  const pictureContext = picture.getContext('2d', { alpha: false });
  pictureContext.fillStyle = '#000';
  pictureContext.fillRect(0, 0, WIDTH, HEIGHT);
  // Whole factors only, 1 included (the page's Sharp pixels switch), and the factor shown now (0: filled).
  let sharp = false;
  let shownFactor = 0;

  // The picture's size in device pixels for a room of CSS pixels: `factor` the whole enlargement,
  // or 0 where only 1 fits and the picture fills the room.
  function sizeFor(cssWidth, cssHeight, ratio) {
    // A hair of tolerance: 390 * 3 must not come out as 1169.9999.
    const width = Math.max(0, Math.floor(cssWidth * ratio + 1e-6));
    const height = Math.max(0, Math.floor(cssHeight * ratio + 1e-6));
    const factor = Math.floor(Math.min(width / WIDTH, height / HEIGHT));
    if (factor >= (sharp ? 1 : 2)) return { factor: factor, width: WIDTH * factor, height: HEIGHT * factor };
    const fitted = Math.max(1, Math.min(width, Math.floor((height * WIDTH) / HEIGHT)));
    return { factor: 0, width: fitted, height: Math.max(1, Math.floor((fitted * HEIGHT) / WIDTH)) };
  }

  // Whether the browser's own count of the canvas's device pixels can be trusted: it may be
  // missing, and some emulations of a ratio give CSS pixels there. Until an entry says otherwise
  // it is trusted where the browser has it.
  let boxTrusted = window.ResizeObserverEntry !== undefined &&
    'devicePixelContentBoxSize' in ResizeObserverEntry.prototype;

  // The height the line under the picture, the button under it at the end and, on a narrow page,
  // the footer take.
  const footer = document.querySelector('footer');
  function heightBelow() {
    let height = 0;
    for (const element of [hint, again, footer]) {
      if (element.hidden || getComputedStyle(element).position === 'fixed') continue;
      const style = getComputedStyle(element);
      height += element.offsetHeight + parseFloat(style.marginTop) + parseFloat(style.marginBottom);
    }
    return height;
  }

  // The picture's size for a room, and where the keys go: with the outline's margin all round
  // where that costs no whole factor (else the outline is drawn inside the picture's edge).
  function arrange(roomWidth, roomHeight, ratio) {
    const framed = arrangeIn(roomWidth - 2 * OUTLINE, roomHeight - 2 * OUTLINE, ratio);
    const whole = arrangeIn(roomWidth, roomHeight, ratio);
    if (framed.size.factor >= whole.size.factor) return framed;
    whole.inset = true;
    return whole;
  }

  function arrangeIn(roomWidth, roomHeight, ratio) {
    if (keybar.hidden) return { arrangement: 'alone', size: sizeFor(roomWidth, roomHeight, ratio) };
    const below = sizeFor(roomWidth, roomHeight - keybar.offsetHeight - GAP, ratio);
    const beside = sizeFor(roomWidth - KEYS_BESIDE_WIDTH - GAP, roomHeight, ratio);
    return beside.width > below.width ? { arrangement: 'beside', size: beside } : { arrangement: 'below', size: below };
  }

  function layout() {
    const ratio = window.devicePixelRatio || 1;
    const roomWidth = document.documentElement.clientWidth;
    const roomHeight = document.documentElement.clientHeight - heightBelow();
    const { arrangement, size, inset } = arrange(roomWidth, roomHeight, ratio);
    stage.className = arrangement;
    canvas.classList.toggle('inset', Boolean(inset));
    shownFactor = size.factor;
    // Where the browser counts the box's device pixels, half a device pixel more than the picture:
    // however the layout rounds the box, it holds the whole enlargement (a spare row or column
    // stays black), and the canvas takes the box's count. Where it does not, the box is a whole
    // number of device pixels by construction: whole CSS pixels, a multiple of `step` of them,
    // at such a place, for a browser that rounds the page to CSS pixels before it enlarges it
    // (chromium's device emulation does).
    const step = boxTrusted ? 0 : wholeDevicePixelStep(ratio);
    let cssWidth = (size.width + (size.factor ? 0.5 : 0)) / ratio;
    let cssHeight = (size.height + (size.factor ? 0.5 : 0)) / ratio;
    if (!boxTrusted) {
      // Up to whole steps round an enlargement (its spare pixels stay black), down round a fill.
      const steps = (device) => (size.factor ? Math.ceil(device / ratio / step - 1e-6) : Math.floor(device / ratio / step + 1e-6));
      const whole = (device) => (step ? steps(device) * step : device / ratio);
      cssWidth = whole(size.width);
      cssHeight = whole(size.height);
    }
    canvas.style.width = cssWidth + 'px';
    canvas.style.height = cssHeight + 'px';
    keybar.style.width = arrangement === 'beside' ? KEYS_BESIDE_WIDTH + 'px'
      : Math.min(size.width / ratio, KEYS_BELOW_MAX_WIDTH) + 'px';
    if (!boxTrusted) {
      resizeCanvas(Math.round(cssWidth * ratio), Math.round(cssHeight * ratio));
      snapToDevicePixels(step || 1 / ratio);
    }
    // Upright, with the keys: would the picture be larger turned?
    if (Module.orvelt && Module.orvelt.suggestTurning) {
      const upright = !keybar.hidden && roomHeight > roomWidth;
      const page = document.documentElement;
      const turned = upright && arrange(page.clientHeight, page.clientWidth - TURNED_HINT_HEIGHT, ratio).size;
      Module.orvelt.suggestTurning(Boolean(turned) && turned.width > size.width);
    }
  }

  // The fewest whole CSS pixels that make whole device pixels at this ratio (2 at 1.5, 4 at 1.25),
  // or 0 for a ratio without a small one.
  function wholeDevicePixelStep(ratio) {
    for (let step = 1; step <= 8; ++step) {
      if (Math.abs(step * ratio - Math.round(step * ratio)) < 1e-6) return step;
    }
    return 0;
  }

  // Moves the canvas by less than `step` CSS pixels, so that its corner sits on a multiple of them.
  function snapToDevicePixels(step) {
    canvas.style.left = '0px';
    canvas.style.top = '0px';
    const box = canvas.getBoundingClientRect();
    const offset = (at) => Math.round(at / step) * step - at + 'px';
    canvas.style.left = offset(box.left);
    canvas.style.top = offset(box.top);
  }

  function resizeCanvas(width, height) {
    if (width < 1 || height < 1) return;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    draw();
  }

  // Into the canvas as it stands: whole factors exactly, centred; otherwise filling it. With
  // `rects` (left, top, width, height each) under a whole factor only those parts are drawn anew.
  function draw(rects) {
    const factor = shownFactor && Math.floor(Math.min(canvas.width / WIDTH, canvas.height / HEIGHT));
    context.imageSmoothingEnabled = false;
    const left = Math.floor((canvas.width - WIDTH * factor) / 2);
    const top = Math.floor((canvas.height - HEIGHT * factor) / 2);
    if (rects && factor >= 1) {
      for (let i = 0; i + 3 < rects.length; i += 4) {
        const [x, y, w, h] = rects.subarray(i, i + 4);
        context.drawImage(picture, x, y, w, h, left + x * factor, top + y * factor, w * factor, h * factor);
      }
      return;
    }
    context.fillStyle = '#000';
    context.fillRect(0, 0, canvas.width, canvas.height);
    if (factor >= 1) context.drawImage(picture, left, top, WIDTH * factor, HEIGHT * factor);
    else context.drawImage(picture, 0, 0, canvas.width, canvas.height);
  }

  // The canvas takes the size of its box in device pixels whenever that changes, where the
  // browser counts them.
  function resizeTo(entry) {
    const ratio = window.devicePixelRatio || 1;
    const box = entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
    const width = Math.round(entry.contentRect.width * ratio);
    const height = Math.round(entry.contentRect.height * ratio);
    if (!box || Math.abs(box.inlineSize - width) > 1 || Math.abs(box.blockSize - height) > 1) {
      if (boxTrusted) {
        boxTrusted = false;
        layout();
      }
      return;
    }
    if (boxTrusted) resizeCanvas(box.inlineSize, box.blockSize);
  }

  if (window.ResizeObserver) {
    const observer = new ResizeObserver((entries) => resizeTo(entries[entries.length - 1]));
    try {
      observer.observe(canvas, { box: 'device-pixel-content-box' });
    } catch (e) {
      observer.observe(canvas);
    }
  } else {
    boxTrusted = false;
  }
  window.addEventListener('resize', layout);
  layout();

  return {
    picture: picture,
    layout: layout,

    // Whole factors only (1 too), or as large as the room allows.
    setSharp: function (on) {
      sharp = on;
      layout();
    },

    // Shows the program's pixels (RGBA, 640x480): those of `rects` (left, top, width, height each).
    show: function (rgba, rects) {
      const image = new ImageData(rgba, WIDTH, HEIGHT);
      for (let i = 0; i + 3 < rects.length; i += 4) pictureContext.putImageData(image, 0, 0, rects[i], rects[i + 1], rects[i + 2], rects[i + 3]);
      draw(rects);
    },

    clear: function () {
      pictureContext.fillStyle = '#000';
      pictureContext.fillRect(0, 0, WIDTH, HEIGHT);
      draw();
    },
  };
})();
