// The on-screen keys for phones and tablets: the digits, ".", "-", Backspace, Enter, Space, the
// keys that steer a lesson (back, next, freeze), the echo layer's e, the menu's Escape and full
// screen: all a student or a teacher needs to go through every item. They appear on a device
// whose pointer is coarse, or with the first touch; each tap is one key press, as from a keyboard.
(function () {
  'use strict';
  // What a key sends: its character, or a key without one by its name on the keyboard.
  const SENDS = {
    Backspace: { text: '\b' }, Enter: { text: '\r' }, Space: { text: ' ' }, Escape: { text: '\x1b' },
    Back: { named: 'PageUp' }, Next: { named: 'PageDown' }, Freeze: { named: 'Pause' }, Echo: { text: 'e' },
  };
  // The bar row by row, in a grid of four columns (the last twice as wide); a key may span columns.
  const ROWS = [
    ['7', '8', '9', 'Backspace'],
    ['4', '5', '6', 'Escape'],
    ['1', '2', '3', 'Enter'],
    ['0', '.', '-', 'Space'],
    [['Back', 2], ['Next', 2]],
    [['Freeze', 2], 'Echo', 'FullScreen'],
  ];
  const keybar = document.getElementById('keys');
  // Each key's label in the edition's words, from the page (data-label-full-screen for FullScreen);
  // a key without one is labelled as it is (the digits, "." and "-"). The label is also the key's
  // name for a screen reader.
  const label = (key) => keybar.dataset['label' + key] || key;

  let fullScreenButton = null;
  for (const row of ROWS) {
    for (const entry of row) {
      const [key, span] = Array.isArray(entry) ? entry : [entry, 1];
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = label(key);
      button.dataset.key = key;
      if (span > 1) button.style.gridColumn = 'span ' + span;
      keybar.appendChild(button);
      if (key === 'FullScreen') fullScreenButton = button;
    }
  }
  document.getElementById('again').textContent = label('StartAgain');
  // Full screen where the browser has it (not in a frame that does not allow it): the key that
  // freezes takes its room otherwise.
  if (document.fullscreenEnabled) {
    const pressed = () => fullScreenButton.setAttribute('aria-pressed', String(document.fullscreenElement !== null));
    document.addEventListener('fullscreenchange', pressed);
    pressed();
  } else {
    fullScreenButton.remove();
    keybar.querySelector('[data-key="Freeze"]').style.gridColumn = 'span 3';
  }

  function show() {
    if (!keybar.hidden) return;
    keybar.hidden = false;
    Module.orvelt.touchStarted();
    OrveltDisplay.layout();
  }

  keybar.addEventListener('click', function (event) {
    const button = event.target.closest('button');
    if (!button) return;
    const key = button.dataset.key;
    if (key === 'FullScreen') Module.orvelt.toggleFullScreen();
    else if (SENDS[key] && SENDS[key].named) Module.orvelt.pressNamed(SENDS[key].named);
    else Module.orvelt.type(SENDS[key] ? SENDS[key].text : key);
  });
  window.addEventListener('pointerdown', function (event) {
    if (event.pointerType === 'touch' || event.pointerType === 'pen') show();
  });
  if (window.matchMedia && window.matchMedia('(pointer: coarse)').matches) show();
})();
