// Runs before the app: the data folder, the command line, sound on the first touch.

// The address's query gives a few run options: ?seed=7&scene=Game01 is --seed 7 --scene
// Game01, and ?mute is --mute. Nothing else a link carries reaches the command line.
Module.arguments = ['--data-dir', '/data', '--assets', '/share/dilly/assets'];
(function () {
  var valued = ['seed', 'scene', 'frames', 'fixed-dt', 'log-level'];
  var flags = ['mute', 'debug'];
  new URLSearchParams(window.location.search).forEach(function (value, key) {
    if (valued.indexOf(key) >= 0 && value !== '') Module.arguments.push('--' + key, value);
    else if (flags.indexOf(key) >= 0) Module.arguments.push('--' + key);
  });
})();

// The data folder lives in IndexedDB: read back whole before main runs.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('dilly-data');
  FS.syncfs(true, function (err) {
    if (err) console.error('dilly: the stored data could not be read: ' + err);
    console.log('dilly: data folder ready');
    removeRunDependency('dilly-data');
  });
});

// The settings file (where sheets and banner pictures come from, as --config on the desktop)
// is settings.json beside the page, put there by whoever serves it. Only the page's own folder
// is asked: a link cannot point the app at another content server. No file, or no answer
// (offline), starts the app with the defaults.
Module.preRun.push(function () {
  addRunDependency('dilly-settings');
  fetch('settings.json', {cache: 'no-store'}).then(function (response) {
    return response.ok ? response.text() : null;
  }).then(function (text) {
    if (text === null) return;
    FS.writeFile('/settings.json', text);
    Module.arguments.push('--config', '/settings.json');
    console.log('dilly: settings from settings.json');
  }).catch(function (e) {
    console.warn('dilly: settings.json could not be read: ' + e);
  }).then(function () {
    removeRunDependency('dilly-settings');
  });
});

// Browsers start audio suspended until a gesture, and Chromium takes no resume from
// touchstart: every touchend, pointerup or click tries until the sound is running.
(function () {
  var events = ['touchend', 'pointerup', 'click'];
  function resume() {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return;  // no sound device opened yet: the next gesture tries again
    if (context.state === 'running') {
      console.log('dilly: audio running');
      events.forEach(function (e) { document.removeEventListener(e, resume, true); });
      return;
    }
    context.resume().then(function () {
      if (context.state === 'running') {
        console.log('dilly: audio running');
        events.forEach(function (e) { document.removeEventListener(e, resume, true); });
      }
    });
  }
  events.forEach(function (e) { document.addEventListener(e, resume, true); });
})();
