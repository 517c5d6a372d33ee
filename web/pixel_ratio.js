// The canvas' backing pixels per CSS pixel, as SDL asks for them: the screen's own ratio up to a
// cap. A phone at ratio 3 fills 2.25 times the pixels of ratio 2 for a picture hardly sharper,
// and a weak GPU drops frames on them. The cap is 2; the page's address may set another with
// ?ratio=N (1 to 4), which phone.js reads into Module.qbMaxPixelRatio.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    var screen = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1;
    return Math.min(screen, Module.qbMaxPixelRatio || 2);
  },
});
