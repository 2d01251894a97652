// The on-screen keys for phones and tablets: the digits, ".", "-", Backspace, Enter, Space and
// Escape, all a student needs to go through every item. They appear on a device whose pointer is
// coarse, or with the first touch; each tap is one key press with its character, as from a keyboard.
(function () {
  'use strict';
  const keybar = document.getElementById('keys');
  const TEXTS = { Backspace: '\b', Enter: '\r', Space: ' ', Escape: '\x1b' };

  function show() {
    if (!keybar.hidden) return;
    keybar.hidden = false;
    Module.orvelt.touchStarted();
    OrveltDisplay.layout();
  }

  keybar.addEventListener('click', function (event) {
    const button = event.target.closest('button');
    if (!button) return;
    const name = button.textContent;
    Module.orvelt.type(TEXTS[name] || name);
  });
  window.addEventListener('pointerdown', function (event) {
    if (event.pointerType === 'touch' || event.pointerType === 'pen') show();
  });
  if (window.matchMedia && window.matchMedia('(pointer: coarse)').matches) show();
})();
