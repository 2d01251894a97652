// When the program cannot start, the line under the picture says why, in place of the hint: no
// WebAssembly, a compile the site's policy forbids, a file the server does not have, a file that
// did not load, or the served page opened from disk. The served page loads it as a file of its own
// before the program's script: a site's policy that forbids scripts inside pages ('unsafe-inline'
// missing) would stop it there before it could say anything. The one-file edition has it inside.
var OrveltStart = (function () {
  'use strict';
  var hint = document.getElementById('hint');
  var served = document.querySelector('link[rel="manifest"]') !== null;
  var state = { failed: false };
  var blocked = false;
  state.fail = function (why, file, status) {
    if (state.failed) return;
    state.failed = true;
    hint.textContent = hint.dataset[why].replace('{file}', file).replace('{status}', status);
    hint.className = 'failed';
  };
  // The reason, for a file that did not load or a program that stopped before it began: the
  // server is asked again for the page's files, to tell a missing file from a lost connection.
  state.notLoaded = function () {
    if (state.failed || state.asking) return;
    if (typeof WebAssembly !== 'object') return state.fail('noWasm');
    if (location.protocol === 'file:') return state.fail('fromDisk');
    if (blocked || !served) return state.fail(blocked ? 'blockedCompile' : 'notLoaded');
    state.asking = true;
    var ask = function (file) {
      return fetch(file, { method: 'HEAD', cache: 'no-store' }).then(function (r) { return r.ok ? 0 : r.status; }, function () { return 0; });
    };
    Promise.all([ask('index.js'), ask('index.wasm')]).then(function (statuses) {
      var missing = statuses[0] ? 'index.js' : statuses[1] ? 'index.wasm' : '';
      state.asking = false;
      state.fail(blocked ? 'blockedCompile' : missing ? 'notFound' : 'notLoaded', missing, statuses[0] || statuses[1]);
    });
  };
  // A policy of the site that forbids compiling WebAssembly ('wasm-unsafe-eval' missing).
  document.addEventListener('securitypolicyviolation', function (event) {
    if (event.blockedURI !== 'wasm-eval') return;
    blocked = true;
    state.notLoaded();
  });
  if (typeof WebAssembly !== 'object') state.fail('noWasm');
  else if (served && location.protocol === 'file:') state.fail('fromDisk');
  window.addEventListener('error', function (event) {
    if (event.target instanceof HTMLScriptElement) state.notLoaded();
  }, true);
  return state;
})();
