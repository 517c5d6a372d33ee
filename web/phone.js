// The page as a phone's game rather than a web page: Back, a hidden tab, a return from the
// back-forward cache and a phone turned sideways open the pause panel of a run; a hidden tab is
// silent; the first tap goes fullscreen in portrait; the screen stays on during a run. The game
// says when a run starts and ends (Module.qbRunChanged, from platform/sdl/web_page.cpp) and
// takes a pause request through Module._qb_page_pause.
(function () {
  var ratio = Number(new URLSearchParams(location.search).get('ratio'));
  if (ratio >= 1 && ratio <= 4) Module.qbMaxPixelRatio = ratio;

  var runOn = false;
  function pause(why) {
    if (!runOn) return;
    Module._qb_page_pause();
    Module.qbPauses = (Module.qbPauses || 0) + 1;
    err('page: ' + why + ': the run is paused');
  }

  // Back: an entry of the page's own history is held while a run is on; Back takes it and
  // pauses, and a new one is held for the next Back. When the run ends the entry is given back.
  var held = false, givingBack = false;
  function holdBack() {
    if (held || givingBack) return;
    history.pushState({ qiburst: 'run' }, '');
    held = true;
  }
  function giveBack() {
    if (!held) return;
    held = false;
    givingBack = true;
    history.back();
  }
  window.addEventListener('popstate', function () {
    if (givingBack) {
      givingBack = false;
      if (runOn) holdBack();
      return;
    }
    if (!held) return;
    held = false;
    pause('Back');
    holdBack();
  });

  // The screen stays on while a run is on and the page is seen; the browser lets go of the lock
  // when the page is hidden, so it is asked for again on the way back.
  var wakeLock = null;
  function keepAwake() {
    if (!runOn || wakeLock || document.hidden || !navigator.wakeLock) return;
    navigator.wakeLock.request('screen').then(function (lock) {
      wakeLock = lock;
      lock.addEventListener('release', function () { wakeLock = null; });
      if (!runOn) letSleep();
    }, function () {});
  }
  function letSleep() {
    if (wakeLock) wakeLock.release().catch(function () {});
    wakeLock = null;
  }

  Module.qbRunChanged = function (on) {
    runOn = on;
    if (on) {
      holdBack();
      keepAwake();
      if (sideways.matches) pause('the phone is sideways');
    } else {
      giveBack();
      letSleep();
    }
  };

  // A hidden page pauses and falls silent; seen again, the sound it had comes back.
  var silenced = false;
  function audio() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }
  document.addEventListener('visibilitychange', function () {
    var sound = audio();
    if (document.hidden) {
      pause('hidden');
      if (sound && sound.state === 'running') {
        silenced = true;
        sound.suspend().then(function () { err('page: hidden: the sound is ' + sound.state); });
      }
      return;
    }
    if (silenced && sound) sound.resume();
    silenced = false;
    keepAwake();
  });
  // Leaving for another page may keep this one in the back-forward cache; it comes back paused.
  window.addEventListener('pagehide', function () { pause('left'); });
  window.addEventListener('pageshow', function (e) {
    if (e.persisted) pause('back from the cache');
  });

  // Sideways, the page shows only the message to turn the phone (the stylesheet's #rotate).
  var sideways = matchMedia('(orientation: landscape) and (max-height: 500px)');
  sideways.addEventListener('change', function () {
    if (sideways.matches) pause('the phone is sideways');
  });

  // A finger's first tap takes the whole screen, upright where the browser allows it.
  function fillScreen() {
    document.removeEventListener('touchend', fillScreen, true);
    var page = document.documentElement;
    if (!page.requestFullscreen || document.fullscreenElement) return;
    page.requestFullscreen({ navigationUI: 'hide' }).then(function () {
      if (screen.orientation && screen.orientation.lock)
        return screen.orientation.lock('portrait');
    }).catch(function () {});
  }
  document.addEventListener('touchend', fillScreen, true);
})();
