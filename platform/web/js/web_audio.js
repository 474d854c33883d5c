// Sound and music in the browser: Web Audio buffers decoded by the browser from the MP3 files in
// the preloaded file system. The page may play sound only after the player's first touch or key:
// until then the context is suspended, effects are dropped and the music waits at its start.
mergeInto(LibraryManager.library, {
  $TvAudio: {
    ctx: null,
    buffers: {},   // path -> AudioBuffer, or null while decoding / when it failed
    waiting: {},   // path -> callbacks to run once decoded
    music: null,   // {path, loop, paused, ended, offset, startedAt, source}
    effects: {},
    nextId: 1,
    context: function() {
      if (TvAudio.ctx) return TvAudio.ctx;
      var Ctor = window.AudioContext || window.webkitAudioContext;
      if (!Ctor) return null;
      TvAudio.ctx = new Ctor();
      var unlock = function() {
        if (TvAudio.ctx.state === 'suspended') TvAudio.ctx.resume();
      };
      ['pointerdown', 'mousedown', 'touchend', 'keydown'].forEach(function(type) {
        window.addEventListener(type, unlock, true);
      });
      return TvAudio.ctx;
    },
    // The samples between the encoder delay and padding of an MP3's Info frame, for a decoder
    // that kept them: {start, end} in samples, or null.
    gaplessRange: function(bytes, buffer) {
      var be32 = function(at) {
        return ((bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3]) >>> 0;
      };
      var tag = function(at) {
        return String.fromCharCode(bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]);
      };
      for (var i = 0; i + 16 < Math.min(bytes.length, 4096); ++i) {
        var t = tag(i);
        if (t !== 'Info' && t !== 'Xing') continue;
        var flags = be32(i + 4);
        if (!(flags & 1)) return null;
        var frames = be32(i + 8);
        for (var k = i + 8; k + 24 < Math.min(bytes.length, i + 200); ++k) {
          if (tag(k) !== 'LAME') continue;
          var d = k + 21;
          var delay = (bytes[d] << 4) | (bytes[d + 1] >> 4);
          var padding = ((bytes[d + 1] & 15) << 8) | bytes[d + 2];
          var samples = frames * 1152 - delay - padding;
          // A decoder that honoured the tag already gave exactly the samples encoded.
          if (samples <= 0 || Math.abs(buffer.length - samples) < 576) return null;
          var start = delay + 529;
          return {start: start, end: Math.min(start + samples, buffer.length)};
        }
        return null;
      }
      return null;
    },
    load: function(path, then) {
      if (path in TvAudio.buffers) {
        if (TvAudio.buffers[path]) { if (then) then(TvAudio.buffers[path]); }
        else if (then && TvAudio.waiting[path]) TvAudio.waiting[path].push(then);
        return;
      }
      var ctx = TvAudio.context();
      if (!ctx) return;
      var bytes;
      try { bytes = FS.readFile(path); } catch (e) {
        console.warn('tarvelmont: cannot read sound ' + path);
        TvAudio.buffers[path] = null;
        return;
      }
      TvAudio.buffers[path] = null;
      TvAudio.waiting[path] = then ? [then] : [];
      var copy = bytes.slice().buffer;
      ctx.decodeAudioData(copy, function(buffer) {
        buffer.tvRange = TvAudio.gaplessRange(bytes, buffer);
        TvAudio.buffers[path] = buffer;
        var list = TvAudio.waiting[path] || [];
        delete TvAudio.waiting[path];
        list.forEach(function(f) { f(buffer); });
      }, function() {
        console.warn('tarvelmont: cannot decode sound ' + path);
        delete TvAudio.waiting[path];
      });
    },
    startMusic: function() {
      var m = TvAudio.music;
      var buffer = m && TvAudio.buffers[m.path];
      if (!m || m.paused || m.ended || m.source || !buffer) return;
      var ctx = TvAudio.ctx;
      var src = ctx.createBufferSource();
      src.buffer = buffer;
      var r = buffer.tvRange;
      var sr = buffer.sampleRate;
      var first = r ? r.start / sr : 0, last = r ? r.end / sr : buffer.duration;
      src.loop = m.loop;
      if (m.loop) { src.loopStart = first; src.loopEnd = last; }
      src.connect(ctx.destination);
      src.onended = function() {
        if (TvAudio.music === m && m.source === src && !m.loop) { m.ended = true; m.source = null; }
      };
      src.start(0, first + m.offset, m.loop ? undefined : Math.max(last - first - m.offset, 0));
      m.startedAt = ctx.currentTime - m.offset;
      m.length = last - first;
      m.source = src;
    },
    stopSource: function(src) {
      if (!src) return;
      src.onended = null;
      try { src.stop(); } catch (e) {}
      src.disconnect();
    },
  },

  tv_audio_preload__deps: ['$TvAudio', '$FS'],
  tv_audio_preload: function(path) { TvAudio.load(UTF8ToString(path), null); },

  tv_audio_play_music__deps: ['$TvAudio', '$FS'],
  tv_audio_play_music: function(path, loop) {
    if (!TvAudio.context()) return;
    if (TvAudio.music) TvAudio.stopSource(TvAudio.music.source);
    var m = {path: UTF8ToString(path), loop: !!loop, paused: false, ended: false, offset: 0,
             startedAt: 0, length: 0, source: null};
    TvAudio.music = m;
    TvAudio.load(m.path, function() { if (TvAudio.music === m) TvAudio.startMusic(); });
  },

  tv_audio_stop_music__deps: ['$TvAudio'],
  tv_audio_stop_music: function(release) {
    var m = TvAudio.music;
    if (!m) return;
    TvAudio.stopSource(m.source);
    if (release) delete TvAudio.buffers[m.path];
    TvAudio.music = null;
  },

  tv_audio_pause_music__deps: ['$TvAudio'],
  tv_audio_pause_music: function() {
    var m = TvAudio.music;
    if (!m || m.paused) return;
    if (m.source) {
      var played = TvAudio.ctx.currentTime - m.startedAt;
      m.offset = m.loop && m.length > 0 ? played % m.length : Math.min(played, m.length);
      TvAudio.stopSource(m.source);
      m.source = null;
    }
    m.paused = true;
  },

  tv_audio_resume_music__deps: ['$TvAudio'],
  tv_audio_resume_music: function() {
    var m = TvAudio.music;
    if (!m || !m.paused) return;
    m.paused = false;
    TvAudio.startMusic();
  },

  tv_audio_music_playing__deps: ['$TvAudio'],
  tv_audio_music_playing: function() {
    var m = TvAudio.music;
    return m && !m.paused && !m.ended ? 1 : 0;
  },

  tv_audio_play_effect__deps: ['$TvAudio', '$FS'],
  tv_audio_play_effect: function(path, loop, pitch, pan, gain) {
    var ctx = TvAudio.context();
    var p = UTF8ToString(path);
    if (!ctx) return -1;
    var buffer = TvAudio.buffers[p];
    if (buffer === undefined) TvAudio.load(p, null);
    // Before the first touch (or while still decoding) an effect is dropped, not queued.
    if (!buffer || ctx.state !== 'running') return -1;
    var src = ctx.createBufferSource();
    src.buffer = buffer;
    src.loop = !!loop;
    if (isFinite(pitch) && pitch > 0) src.playbackRate.value = pitch;
    var g = ctx.createGain();
    g.gain.value = isFinite(gain) ? Math.min(Math.max(gain, 0), 1) : 1;
    var node = src;
    if (ctx.createStereoPanner && isFinite(pan) && pan !== 0) {
      var panner = ctx.createStereoPanner();
      panner.pan.value = Math.min(Math.max(pan, -1), 1);
      src.connect(panner);
      node = panner;
    }
    node.connect(g);
    g.connect(ctx.destination);
    var id = TvAudio.nextId++;
    TvAudio.effects[id] = src;
    src.onended = function() { delete TvAudio.effects[id]; };
    src.start();
    return id;
  },

  tv_audio_stop_effects__deps: ['$TvAudio'],
  tv_audio_stop_effects: function() {
    for (var id in TvAudio.effects) TvAudio.stopSource(TvAudio.effects[id]);
    TvAudio.effects = {};
  },
});
