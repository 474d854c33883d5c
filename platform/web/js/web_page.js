// The page around the game: the canvas's input (mouse and the first finger), the back key
// (Escape and the browser's back gesture), the page's visibility, messages shown in the page,
// new tabs for web addresses, and the online state.
mergeInto(LibraryManager.library, {
  $TvPage: {
    finger: null,   // identifier of the finger that is the game's touch
    mouse: false,
    canvas: function() { return document.getElementById('canvas'); },
    // A point of the event in canvas pixels (the canvas fills the page; its pixels follow the
    // device pixel ratio).
    point: function(clientX, clientY) {
      var c = TvPage.canvas();
      var r = c.getBoundingClientRect();
      var sx = r.width > 0 ? c.width / r.width : 1, sy = r.height > 0 ? c.height / r.height : 1;
      return [(clientX - r.left) * sx, (clientY - r.top) * sy];
    },
    send: function(type, clientX, clientY) {
      var p = TvPage.point(clientX, clientY);
      Module['_tv_web_touch'](type, p[0], p[1]);
    },
  },

  tv_page_install__deps: ['$TvPage'],
  tv_page_install: function() {
    var c = TvPage.canvas();
    c.addEventListener('mousedown', function(e) {
      if (e.button !== 0 || TvPage.finger !== null || TvPage.mouse) return;
      TvPage.mouse = true;
      TvPage.send(0, e.clientX, e.clientY);
      e.preventDefault();
    });
    // On the window, so that a release outside the canvas still ends the touch.
    window.addEventListener('mousemove', function(e) {
      if (TvPage.mouse) TvPage.send(1, e.clientX, e.clientY);
    });
    window.addEventListener('mouseup', function(e) {
      if (e.button !== 0 || !TvPage.mouse) return;
      TvPage.mouse = false;
      TvPage.send(2, e.clientX, e.clientY);
    });
    var changed = function(e) {
      for (var i = 0; i < e.changedTouches.length; ++i) {
        if (e.changedTouches[i].identifier === TvPage.finger) return e.changedTouches[i];
      }
      return null;
    };
    // Touches never turn into mouse events here (preventDefault); extra fingers are ignored.
    c.addEventListener('touchstart', function(e) {
      e.preventDefault();
      if (TvPage.finger !== null || TvPage.mouse) return;
      var t = e.changedTouches[0];
      TvPage.finger = t.identifier;
      TvPage.send(0, t.clientX, t.clientY);
    }, {passive: false});
    c.addEventListener('touchmove', function(e) {
      e.preventDefault();
      var t = changed(e);
      if (t) TvPage.send(1, t.clientX, t.clientY);
    }, {passive: false});
    var end = function(e) {
      e.preventDefault();
      var t = changed(e);
      if (!t) return;
      TvPage.finger = null;
      TvPage.send(2, t.clientX, t.clientY);
    };
    c.addEventListener('touchend', end, {passive: false});
    c.addEventListener('touchcancel', end, {passive: false});
    c.addEventListener('contextmenu', function(e) { e.preventDefault(); });

    window.addEventListener('keyup', function(e) {
      if (e.key === 'Escape' || e.key === 'GoBack' || e.key === 'BrowserBack') {
        Module['_tv_web_back']();
        e.preventDefault();
      }
    });
    // The browser's back button or gesture: the page keeps an entry of its own in the history,
    // takes the step back as the game's back key and puts the entry back.
    try {
      history.pushState({tarvelmont: true}, '');
      window.addEventListener('popstate', function() {
        history.pushState({tarvelmont: true}, '');
        Module['_tv_web_back']();
      });
    } catch (e) {}

    var visibility = function() { Module['_tv_web_visibility'](document.visibilityState === 'hidden' ? 1 : 0); };
    document.addEventListener('visibilitychange', visibility);
    window.addEventListener('pagehide', function() { Module['_tv_web_visibility'](1); });
    window.addEventListener('pageshow', visibility);
  },

  tv_page_hidden: function() { return document.visibilityState === 'hidden' ? 1 : 0; },

  tv_page_flag: function(name) {
    return new URLSearchParams(location.search).has(UTF8ToString(name)) ? 1 : 0;
  },

  tv_page_online: function() { return navigator.onLine === false ? 0 : 1; },

  tv_page_message: function(text) {
    if (Module['tvShowMessage']) Module['tvShowMessage'](UTF8ToString(text));
  },

  tv_page_notice: function(text) {
    if (Module['tvShowNotice']) Module['tvShowNotice'](UTF8ToString(text));
  },

  tv_page_open_url: function(url) {
    var u = UTF8ToString(url);
    try {
      var parsed = new URL(u);
      if (parsed.protocol !== 'http:' && parsed.protocol !== 'https:') return 0;
      window.open(parsed.href, '_blank', 'noopener,noreferrer');
      return 1;
    } catch (e) {
      return 0;
    }
  },

  tv_store_read__deps: ['malloc'],
  tv_store_read: function(key, status) {
    var value = null;
    try {
      value = window.localStorage.getItem(UTF8ToString(key));
    } catch (e) {
      HEAP32[status >> 2] = 2;
      return 0;
    }
    if (value === null) {
      HEAP32[status >> 2] = 1;
      return 0;
    }
    HEAP32[status >> 2] = 0;
    var n = lengthBytesUTF8(value) + 1;
    var p = _malloc(n);
    stringToUTF8(value, p, n);
    return p;
  },

  tv_store_write: function(key, text) {
    try {
      window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
      return 1;
    } catch (e) {
      return 0;
    }
  },
});
