// The browser's side of the engine's platform calls (engine/Browser.cpp, Clipboard.cpp,
// DataFlush.cpp).
mergeInto(LibraryManager.library, {
  // Copies of the data folder to IndexedDB: one at a time, and one more for the saves that
  // came in while it ran. Each state pointer is handed back to dilly_flush_done once a copy
  // that started after it was asked for is complete.
  dilly_flush_data: function (state) {
    var sync = Module.dillySync || (Module.dillySync = {running: false, waiting: []});
    sync.waiting.push(state);
    function start() {
      var batch = sync.waiting;
      sync.waiting = [];
      sync.running = true;
      FS.syncfs(false, function (err) {
        if (err) console.error('dilly: storing the data folder failed: ' + err);
        for (var i = 0; i < batch.length; ++i) _dilly_flush_done(batch[i], err ? 0 : 1);
        sync.running = false;
        if (sync.waiting.length) start();
      });
    }
    if (!sync.running) start();
  },
  // SDL's audio asks for the resume helper, which nothing else pulls in.
  dilly_flush_data__deps: ['$FS', 'dilly_flush_done', '$autoResumeAudioContext', '$dynCall'],

  // A fetch the engine gives up on (too large, too slow, cancelled): its request is stopped,
  // so none of its handlers runs after emscripten_fetch_close freed it.
  dilly_fetch_abort: function (id) {
    var xhr = Fetch.xhrs[id - 1];
    if (xhr) xhr.abort();
  },
  dilly_fetch_abort__deps: ['$Fetch'],

  dilly_open_url: function (url) {
    var address = UTF8ToString(url);
    if (!/^https?:\/\//i.test(address)) return 0;
    // noopener: the new tab gets no handle on this page (and window.open returns null).
    window.open(address, '_blank', 'noopener,noreferrer');
    return 1;
  },

  dilly_share: function (title, text, pngPath) {
    if (!navigator.share) return 0;
    var data = {title: UTF8ToString(title), text: UTF8ToString(text)};
    var path = UTF8ToString(pngPath);
    if (path && navigator.canShare) {
      try {
        var file = new File([FS.readFile(path)], 'dilly.png', {type: 'image/png'});
        if (navigator.canShare({files: [file]})) data.files = [file];
      } catch (e) {
        console.warn('dilly: the screenshot is not shared: ' + e);
      }
    }
    navigator.share(data).then(function () {
      console.log('dilly: shared');
    }, function (e) {
      // A user who closes the sheet is no failure; anything else leaves the text on the
      // clipboard instead.
      if (e && e.name === 'AbortError') return;
      console.warn('dilly: the share sheet failed: ' + e);
      if (navigator.clipboard) navigator.clipboard.writeText(data.text).catch(function () {});
    });
    return 1;
  },
  dilly_share__deps: ['$FS'],

  dilly_vibrate: function (ms) {
    if (!navigator.vibrate) return 0;
    return navigator.vibrate(ms) ? 1 : 0;
  },

  // A hidden field of the page takes the focus while one of the app's fields has it: a phone
  // shows its keyboard for it, and what is typed, composed or pasted there goes to the app.
  dilly_show_keyboard: function (on) {
    var field = document.getElementById('keyboard');
    if (!field) return;
    if (!field.dillyWired) {
      field.dillyWired = true;
      function send(text) {
        if (!text) return;
        var bytes = lengthBytesUTF8(text) + 1;
        var buffer = _malloc(bytes);
        stringToUTF8(text, buffer, bytes);
        _dilly_keyboard_text(buffer);
        _free(buffer);
      }
      // Typed keys reach the app as key presses; their characters come through here
      // only, once each.
      field.addEventListener('keypress', function (e) { e.stopPropagation(); });
      field.addEventListener('compositionend', function (e) {
        send(e.data);
        field.value = '';
      });
      field.addEventListener('input', function (e) {
        if (e.isComposing) return;
        send(field.value);
        field.value = '';
      });
    }
    if (on) {
      field.value = '';
      field.focus({preventScroll: true});
    } else {
      field.blur();
    }
  },
  dilly_show_keyboard__deps: ['dilly_keyboard_text', 'malloc', 'free'],

  dilly_clipboard_write: function (text) {
    var value = UTF8ToString(text);
    // The asynchronous clipboard needs a secure page (https or this computer's own address);
    // a page opened over the local network copies the old way.
    function copyOldWay() {
      var area = document.createElement('textarea');
      area.value = value;
      area.setAttribute('readonly', '');
      area.style.position = 'fixed';
      area.style.opacity = '0';
      document.body.appendChild(area);
      area.select();
      try {
        if (!document.execCommand('copy')) console.warn('dilly: the clipboard refused the text');
      } catch (e) {
        console.warn('dilly: the clipboard refused the text: ' + e);
      }
      area.remove();
    }
    if (!navigator.clipboard || !navigator.clipboard.writeText) {
      copyOldWay();
      return;
    }
    navigator.clipboard.writeText(value).catch(copyOldWay);
  },
});
