// The save lives in IndexedDB, under the folder SDL names for it. main() waits for its contents
// to be read in, so the store opens on what the last visit wrote.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('qb-save');
  FS.syncfs(true, function (fault) {
    if (fault) err('save: cannot read the browser storage: ' + fault);
    removeRunDependency('qb-save');
  });
});

// Called after each write the store acknowledged. One copy-out runs at a time; writes that come
// during it are carried by one more after it.
Module.qbPersist = (function () {
  var running = false, again = false;
  function run() {
    running = true;
    FS.syncfs(false, function (fault) {
      if (fault) err('save: cannot write the browser storage: ' + fault);
      running = false;
      Module.qbPersisted = (Module.qbPersisted || 0) + 1;
      if (again) {
        again = false;
        run();
      }
    });
  }
  return function () {
    if (running) again = true;
    else run();
  };
})();
Module.qbPersistIdle = function () {
  return !FS.syncFSRequests;
};

// Browsers start sound only in answer to a tap or a key. SDL resumes its audio on the first
// touchstart, which Chrome does not count as one (a finger's tap counts on touchend), so a phone
// would stay silent: the sound is resumed on every tap's end too, until it runs.
(function () {
  var events = ['touchend', 'pointerup', 'click', 'keydown'];
  function resumeSound() {
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (!audio) return;
    if (audio.state === 'suspended') audio.resume();
    if (audio.state === 'running')
      events.forEach(function (e) { document.removeEventListener(e, resumeSound, true); });
  }
  events.forEach(function (e) { document.addEventListener(e, resumeSound, true); });
})();
