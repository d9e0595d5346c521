// Runs inside the page's module before main: the save directory lives in IndexedDB, copied in
// before the game starts and copied out after each save and when the page is hidden.
Module['preRun'] = (Module['preRun'] || []).concat(function () {
  ENV['RW_CONTENT_DIR'] = '/content';
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('rw-saves');
  FS.syncfs(true, function (err) {
    if (err) console.error('saves: cannot read the stored files', err);
    removeRunDependency('rw-saves');
  });
});

(function () {
  var busy = false, again = false;
  // One copy at a time; a request during a copy runs once more after it, so the last save
  // always reaches the store.
  function flush() {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) console.error('saves: cannot store the files', err);
      if (Module['onStorageFlushed']) Module['onStorageFlushed'](err);
      if (again) { again = false; flush(); }
    });
  }
  Module['rwFlushStorage'] = flush;
  Module['rwStorageIdle'] = function () { return !busy && !again; };

  if (typeof document == 'undefined') return;
  function audio() { return Module['SDL2'] && Module['SDL2'].audioContext; }
  document.addEventListener('visibilitychange', function () {
    var ctx = audio();
    if (document.visibilityState === 'hidden') {
      if (runtimeInitialized) flush();
      if (ctx && ctx.state === 'running') ctx.suspend();
    } else if (ctx && ctx.state === 'suspended') {
      ctx.resume();
    }
  });
  window.addEventListener('pagehide', function () { if (runtimeInitialized) flush(); });
  // Browsers start sound only from a user gesture: the first tap, click or key.
  function unlock() {
    var ctx = audio();
    if (ctx && ctx.state !== 'running') ctx.resume();
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (t) {
    window.addEventListener(t, unlock, { capture: true });
  });
})();
