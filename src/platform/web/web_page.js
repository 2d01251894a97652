// The page side of the browser backend (web_backend.cpp): the keyboard, the tone generator, the
// clock, the screen's text for screen readers and the keys of a link. The program reaches it as
// Module.orvelt; the picture itself is OrveltDisplay's (web_display.js).
Module.orvelt = (function () {
  'use strict';
  const VOLUME = 0.12;
  // What nextKey hands over; web_backend.cpp reads the same codes.
  const NO_KEY = 0;
  const PRESS_ONLY = 1;
  const TEXT = 2;
  const SCAN_CODE = 3;

  const canvas = document.getElementById('screen');
  const hint = document.getElementById('hint');
  const screenText = document.getElementById('screen-text');

  const keys = [];  // key events the program has not taken yet, oldest first
  let wakeOnKey = null;  // ends the program's wait for a key press
  let audio = null;  // Web Audio may only start on a user's gesture
  let output = null;
  let running = true;
  let pauses = 0;
  // Cues and pauses in order, as a headless trace lists them: what the browser test compares.
  const events = [];
  // Every key event handed to the program, in order (for tests: what each key or button sends).
  const sent = [];

  // The scan codes that the program sees, after a NUL, for keys without a character, by their
  // KeyboardEvent.key ("PictureClick" for a left click or tap on the picture): the program's own key
  // table, which the build writes out as web_keys.js.
  const SCAN_CODES = ORVELT_SCAN_CODES;
  const CONTROL_TEXTS = { Enter: '\r', Backspace: '\b', Escape: '\x1b' };
  // Pressed alone these are no key press at all: they are the browser's and the system's. Tab moves
  // the focus to the next part of the page, never into the program.
  const NOT_THE_PROGRAMS = new Set(['Tab', 'Alt', 'AltGraph', 'Control', 'Meta', 'OS', 'Super', 'Hyper']);
  const LEFT_BUTTON = 0;

  function startAudio() {
    if (!audio) {
      const AudioContext = window.AudioContext || window.webkitAudioContext;
      if (!AudioContext) return;
      try {
        audio = new AudioContext();
        output = audio.createGain();
        output.gain.value = VOLUME;
        output.connect(audio.destination);
      } catch (e) {
        audio = null;
        return;
      }
    }
    if (audio.state === 'suspended') audio.resume();
  }

  // The one key event of a keydown, or null when the key is not the program's.
  function translate(event) {
    const key = event.key;
    const chord = (event.ctrlKey || event.metaKey) && !event.getModifierState('AltGraph');
    // Alt+Enter and F11 switch full screen, as in the window; the browser keeps its own chords.
    if (key === 'F11' || NOT_THE_PROGRAMS.has(key)) return null;
    if (key === 'Enter' && event.altKey) {
      toggleFullScreen();
      return { kind: NO_KEY };
    }
    if (key in CONTROL_TEXTS) return { kind: TEXT, text: CONTROL_TEXTS[key] };
    if (key in SCAN_CODES) return { kind: SCAN_CODE, code: SCAN_CODES[key] };
    if ([...key].length === 1 && !chord) return { kind: TEXT, text: key };
    // A dead key, a chord: a press without a character.
    return { kind: PRESS_ONLY, passOn: chord || key.startsWith('Audio') };
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen();
  }

  // What a screen reader hears of a line typed at a prompt: the line, half a second after the last
  // key, and again on Enter. The page follows the line as the program edits it.
  const LINE_SETTLES_MS = 500;
  let typing = false;  // a prompt waits for a line
  let typedLine = '';
  let lineTimer = 0;
  function sayLine() {
    clearTimeout(lineTimer);
    screenText.textContent = '';
    screenText.textContent = typedLine;
  }

  function followLine(text) {
    if (text === '\r') {
      if (typedLine) sayLine();
      typedLine = '';
      return;
    }
    typedLine = text === '\x1b' ? '' : text === '\b' ? [...typedLine].slice(0, -1).join('') : typedLine + text;
    clearTimeout(lineTimer);
    if (typedLine) lineTimer = setTimeout(sayLine, LINE_SETTLES_MS);
  }

  function pushKey(k) {
    if (typing && k.kind === TEXT) followLine(k.text);
    sent.push(k.kind === TEXT ? 'text ' + JSON.stringify(k.text) : k.kind === SCAN_CODE ? 'scan ' + k.code : 'press');
    keys.push(k);
    if (wakeOnKey) wakeOnKey();
  }

  // Shift counts as a key press alone only: when it is let go with no other key pressed meanwhile,
  // so that Shift+Tab and the capitals give the program nothing of their own.
  let shiftAlone = false;
  window.addEventListener('keyup', function (event) {
    if (event.key !== 'Shift' || !shiftAlone) return;
    shiftAlone = false;
    if (running) pushKey({ kind: PRESS_ONLY });
  });

  // Sharp pixels: whole enlargements only, 1x too, as this device last asked.
  const sharp = document.getElementById('sharp');
  const SHARP_KEY = 'orvelt-sharp-pixels';
  function showSharp(on) {
    sharp.setAttribute('aria-pressed', String(on));
    OrveltDisplay.setSharp(on);
  }
  try {
    showSharp(localStorage.getItem(SHARP_KEY) === '1');
  } catch (e) {
    // No storage here (a frame that may not keep any): the switch still works for this visit.
  }
  sharp.addEventListener('click', function () {
    const on = sharp.getAttribute('aria-pressed') !== 'true';
    showSharp(on);
    try {
      localStorage.setItem(SHARP_KEY, on ? '1' : '0');
    } catch (e) {}
  });

  window.addEventListener('keydown', function (event) {
    if (event.key !== 'Shift') shiftAlone = false;
    else if (!event.repeat) shiftAlone = true;
    if (!running || event.isComposing) return;
    // The switch takes its own Enter and Space, as any button does.
    if (event.target === sharp && (event.key === 'Enter' || event.key === ' ')) return;
    startAudio();
    const k = event.key === 'Shift' ? null : translate(event);
    if (!k) return;
    // No scrolling on space, no leaving on Backspace, no pressing a focused on-screen key.
    if (!k.passOn) event.preventDefault();
    if (k.kind === NO_KEY) return;
    pushKey(k);
  });
  // A click or tap anywhere (in a frame too) gives the page the keys that follow. Only once the
  // page has the focus is a left click or tap on the picture a key of its own: the one that gives
  // the focus does nothing else. The wheel and the other buttons are not the program's.
  window.addEventListener('pointerdown', function (event) {
    startAudio();
    const hadFocus = document.hasFocus();
    if (event.target instanceof Element && event.target.closest('button')) return;
    if (running && hadFocus && event.target === canvas && event.button === LEFT_BUTTON && event.isPrimary) {
      pushKey({ kind: SCAN_CODE, code: SCAN_CODES.PictureClick });
    }
    canvas.focus({ preventScroll: true });
  });

  // The line under the picture: what the page last has to say, the end before anything else.
  const notes = { touch: false, turn: false, keys: '', ended: '' };
  function showHint() {
    if (OrveltStart.failed) return;
    let text = notes.ended || notes.keys || (notes.touch ? hint.dataset.touch : hint.dataset.hint);
    if (notes.turn && !notes.ended) text += '\n' + hint.dataset.turn;
    if (hint.textContent !== text) {
      hint.textContent = text;
      OrveltDisplay.layout();
    }
  }
  showHint();
  // The program stopped before it began: its file did not load, or the browser cannot run it.
  let started = false;
  Module.onAbort = function () {
    if (!started) OrveltStart.notLoaded();
  };
  // A file the loader fetches that does not come at all rejects a promise nobody waits on.
  window.addEventListener('unhandledrejection', function () {
    if (!started) OrveltStart.notLoaded();
  });
  // The served page keeps the whole site for the next visit without a network: the site's one
  // worker, beside the front page (the one-file edition needs no worker; from disk there is none).
  // The worker an edition once had of its own would keep only that edition: it is dropped.
  if (document.querySelector('link[rel="manifest"]') && navigator.serviceWorker && window.isSecureContext) {
    const folder = location.href.replace(/[?#].*$/, '').replace(/[^/]*$/, '');
    navigator.serviceWorker.getRegistrations().then(function (registrations) {
      for (const r of registrations) if (r.scope === folder) r.unregister();
    }).catch(function () {});
    navigator.serviceWorker.register('../worker.js', { scope: '../' }).catch(function (error) {
      console.warn('the page is not kept for offline use: ' + error);
    });
  }
  // After the end: the same page again, at the menu, without the keys of a link.
  const again = document.getElementById('again');
  again.addEventListener('click', function () {
    window.location.replace(window.location.pathname);
  });
  // A page of its own has the keys from the start; in a frame of a course page the keys stay where
  // they are until the student clicks or taps into the frame.
  if (window.self === window.top) canvas.focus({ preventScroll: true });

  return {
    events: events,
    sent: sent,
    // The program's own pixels, 640x480 (for tests and tools; the page shows them enlarged).
    picture: function () {
      return OrveltDisplay.picture;
    },

    setTitle: function (title) {
      started = true;
      document.title = title;
    },

    timeOfDayMillis: function () {
      const d = new Date();
      return ((d.getHours() * 60 + d.getMinutes()) * 60 + d.getSeconds()) * 1000 + d.getMilliseconds();
    },

    // The program's pixels and the rectangles of them that changed (left, top, width, height each).
    present: function (rgba, rects) {
      OrveltDisplay.show(new Uint8ClampedArray(HEAPU8.buffer, rgba, OrveltDisplay.width * OrveltDisplay.height * 4), rects);
    },

    // One key press with its character, as a key of the keyboard gives it (the on-screen keys).
    type: function (text) {
      if (running) pushKey({ kind: TEXT, text: text });
    },

    toggleFullScreen: toggleFullScreen,

    // One press of a key without a character, by its name in SCAN_CODES (the on-screen keys).
    pressNamed: function (name) {
      if (running) pushKey({ kind: SCAN_CODE, code: SCAN_CODES[name] });
    },

    // The on-screen keys are shown: the line under the picture says to use them.
    touchStarted: function () {
      notes.touch = true;
      showHint();
    },

    // Whether the line under the picture says that turning the device gives a larger picture.
    suggestTurning: function (turn) {
      if (notes.turn === turn) return;
      notes.turn = turn;
      showHint();
    },

    // The keys the page's address gives to type at the start, percent-decoded only: a "+" in
    // them is a plus, not a space as in a form's fields.
    addressKeys: function () {
      // The form decoding of URLSearchParams, but with every "+" already written as "%2B".
      return new URLSearchParams(window.location.search.replace(/\+/g, '%2B')).get('keys') || '';
    },

    // The lesson plan of the address (?lesson=6%200.6;7%200.8%200.5), its lines separated by ";".
    addressLesson: function () {
      return new URLSearchParams(window.location.search.replace(/\+/g, '%2B')).get('lesson') || '';
    },

    refuseKeys: function (tooLong, detail) {
      notes.keys = tooLong ? hint.dataset.keysTooLong : hint.dataset.keysUnusable;
      console.warn('keys of the address not used: ' + detail);
      showHint();
    },

    // Writes the oldest key event into the program's buffer and returns its kind.
    nextKey: function (buffer, capacity) {
      const k = keys.shift();
      if (!k) return NO_KEY;
      if (k.kind === TEXT) stringToUTF8(k.text, buffer, capacity);
      else if (k.kind === SCAN_CODE) HEAPU8[buffer] = k.code;
      return k.kind;
    },

    // Resolves after `millis` (never, if negative), or at a key event when `onKey` is set.
    sleep: function (millis, onKey) {
      return new Promise(function (resolve) {
        if (onKey && keys.length) return resolve();
        let timer = 0;
        const done = function () {
          clearTimeout(timer);
          if (wakeOnKey === done) wakeOnKey = null;
          resolve();
        };
        if (millis >= 0) timer = setTimeout(done, millis);
        if (onKey) wakeOnKey = done;
      });
    },

    // Square waves, one after the other: each tone is (frequency, seconds sounding, seconds in all).
    play: function (music, tones) {
      events.push('cue ' + music);
      if (!audio || audio.state !== 'running') return;
      let at = audio.currentTime + 0.01;
      for (let i = 0; i + 2 < tones.length; i += 3) {
        if (tones[i] > 0 && tones[i + 1] > 0) {
          const oscillator = audio.createOscillator();
          oscillator.type = 'square';
          oscillator.frequency.value = tones[i];
          oscillator.connect(output);
          oscillator.start(at);
          oscillator.stop(at + tones[i + 1]);
        }
        at += tones[i + 2];
      }
    },

    // An animation starts: a screen reader hears which keys steer it.
    animationStarts: function () {
      typing = false;
      typedLine = '';
      clearTimeout(lineTimer);
      screenText.textContent = hint.dataset.animation;
    },

    // The teacher stepped back: the wait that begins next is one shown again (a trace's "back").
    waitShownAgain: function () {
      events.push('back');
    },

    // The program waits for the user; `text` is the screen's text, one line a row.
    notePause: function (kind, text) {
      pauses += 1;
      typing = kind !== 'space';
      typedLine = '';
      clearTimeout(lineTimer);
      events.push('pause ' + String(pauses).padStart(4, '0') + ' ' + kind);
      if (screenText.textContent !== text) screenText.textContent = text;
    },

    ended: function (failure) {
      running = false;
      OrveltDisplay.clear();
      notes.ended = failure ? failure : hint.dataset.ended;
      screenText.textContent = notes.ended;
      again.hidden = false;
      showHint();
      OrveltDisplay.layout();
      events.push(failure ? 'end failure' : 'end exit');
    },
  };
})();
