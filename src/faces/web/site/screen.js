// The PC's screen on a canvas: the module hands over finished pixels (the
// shared renderer's), this only puts them up, blinks the cursor while the
// game waits for a key and keeps the 4:3 shape at the largest size that fits.
// The pixels go on a canvas of their own size; the one on the page is as
// large as it is shown, in device pixels, and gets them scaled as the window
// does: each pixel repeated by the whole factor at or above the scale, then
// smoothed down to the size, so every stroke keeps one width and an edge
// blends into one pixel at most; below once the browser's smoothing averages
// the pixels, so no stroke of a letter is lost. The cursor is a small canvas
// of its own over the screen's, scaled the same way, so a blink changes no
// pixel of the screen.

const TEXT_WIDTH = 720;
const TEXT_HEIGHT = 400;
const FRAME_WIDTH = 320;
const FRAME_HEIGHT = 200;
const COLUMNS = 80;
const ROWS = 25;
const BLINK_MS = 267;  // the VGA cursor's phase, 16 frames at 60 Hz
// A browser spends as much on each blink as on any change it shows, many
// times what it spends on a still page; so, as desktop toolkits do, the
// cursor blinks for this long after a key and then stays shown.
const BLINK_FOR_MS = 10000;
// The screen's pixels kept around the cursor's patch, so that the cursor
// scaled alone blends into its neighbours as the whole screen would.
const CURSOR_MARGIN = 3;

// The pixels of `area` (x, y, width, height) repeated `across` and `down`
// times into `repeated`'s canvas, sized to fit.
function repeat(repeated, source, area, across, down) {
  const {canvas} = repeated;
  if (canvas.width !== area.width * across || canvas.height !== area.height * down) {
    canvas.width = area.width * across;
    canvas.height = area.height * down;
  }
  repeated.imageSmoothingEnabled = false;
  repeated.drawImage(source, area.x, area.y, area.width, area.height, 0, 0, canvas.width, canvas.height);
  return canvas;
}

export class Screen {
  constructor(canvas, box, textAlternative) {
    this.canvas = canvas;
    this.box = box;
    this.textAlternative = textAlternative;
    this.visible = canvas.getContext('2d', {alpha: false});
    this.source = document.createElement('canvas');
    this.source.width = TEXT_WIDTH;
    this.source.height = TEXT_HEIGHT;
    this.context = this.source.getContext('2d', {alpha: false, willReadFrequently: true});
    this.repeated = document.createElement('canvas').getContext('2d', {alpha: false});
    // The cursor's patch with the screen's pixels around it, before scaling,
    // and as shown over the screen.
    this.cursorSource = document.createElement('canvas').getContext('2d', {alpha: false});
    this.cursorRepeated = document.createElement('canvas').getContext('2d', {alpha: false});
    this.cursor = document.createElement('canvas');
    this.cursor.className = 'cursor';
    this.cursor.setAttribute('aria-hidden', 'true');
    this.cursor.hidden = true;
    canvas.after(this.cursor);
    this.cursorShown = this.cursor.getContext('2d', {alpha: false});
    this.cursorPatch = null;  // the cursor's pixels and where they go, as the module gave them
    this.cursorArea = null;   // the source's pixels the cursor's canvas is made from, or null without a cursor
    this.screenAt = null;     // where the screen sits in its frame, once asked after a fit
    this.mode = 'text';
    this.blinkTimer = null;
    this.cells = {characters: new Uint16Array(COLUMNS * ROWS).fill(32), colours: new Uint8Array(COLUMNS * ROWS).fill(7),
                  cursorRow: 1, cursorColumn: 1};
    this.presented = 0;
    // The observer's first call, once the page is laid out, sizes the canvas
    // without a layout of its own.
    new ResizeObserver(() => this.fit()).observe(box);
  }

  // The largest 4:3 rectangle in the box (or the whole display in full
  // screen), in whole device pixels.
  fit() {
    const full = document.fullscreenElement;
    const area = full && full.contains(this.canvas) ? full : this.box;
    const width = Math.max(area.clientWidth, 1);
    const height = Math.max(area.clientHeight, 1);
    const scale = Math.min(width / 4, height / 3);
    const ratio = window.devicePixelRatio || 1;
    const deviceWidth = Math.max(Math.floor(scale * 4 * ratio), 1);
    const deviceHeight = Math.max(Math.floor(deviceWidth * 3 / 4), 1);
    this.screenAt = null;
    this.canvas.style.width = `${deviceWidth / ratio}px`;
    this.canvas.style.height = `${deviceHeight / ratio}px`;
    if (this.canvas.width !== deviceWidth || this.canvas.height !== deviceHeight) {
      this.canvas.width = deviceWidth;
      this.canvas.height = deviceHeight;
    }
    this.show();
  }

  size(width, height) {
    if (this.source.width !== width || this.source.height !== height) {
      this.source.width = width;
      this.source.height = height;
    }
  }

  // The pixels scaled onto the page's canvas (see the top), and the cursor
  // onto its own.
  show() {
    const {width, height} = this.canvas;
    const across = Math.max(1, Math.ceil(width / this.source.width));
    const down = Math.max(1, Math.ceil(height / this.source.height));
    const whole = {x: 0, y: 0, width: this.source.width, height: this.source.height};
    const scaled = across > 1 || down > 1 ? repeat(this.repeated, this.source, whole, across, down) : this.source;
    const smooth = (context) => {
      context.imageSmoothingEnabled = scaled.width !== width || scaled.height !== height;
      context.imageSmoothingQuality = across > 1 && down > 1 ? 'low' : 'medium';
    };
    smooth(this.visible);
    this.visible.drawImage(scaled, 0, 0, width, height);
    this.showCursor(across, down, smooth);
  }

  // The cursor's canvas covers its patch and a source pixel around it, in
  // whole device pixels; the patch with its margin is drawn there just where
  // the whole screen would put it.
  showCursor(across, down, smooth) {
    const area = this.cursorArea;
    this.cursor.hidden = area === null;
    if (area === null) return;
    const xScale = this.canvas.width / this.source.width;
    const yScale = this.canvas.height / this.source.height;
    const patch = this.cursorPatch;
    const left = Math.max(0, Math.floor((patch.x - 1) * xScale));
    const top = Math.max(0, Math.floor((patch.y - 1) * yScale));
    const right = Math.min(this.canvas.width, Math.ceil((patch.x + patch.width + 1) * xScale));
    const bottom = Math.min(this.canvas.height, Math.ceil((patch.y + patch.height + 1) * yScale));
    const shown = this.cursor;
    if (shown.width !== right - left || shown.height !== bottom - top) {
      shown.width = right - left;
      shown.height = bottom - top;
    }
    const whole = {x: 0, y: 0, width: area.width, height: area.height};
    const from = across > 1 || down > 1 ? repeat(this.cursorRepeated, this.cursorSource.canvas, whole, across, down)
                                        : this.cursorSource.canvas;
    smooth(this.cursorShown);
    this.cursorShown.drawImage(from, area.x * xScale - left, area.y * yScale - top, area.width * xScale,
                               area.height * yScale);
    const ratio = window.devicePixelRatio || 1;
    if (this.screenAt === null) {
      // Where the screen sits in the cursor's frame, asked once a fit (a
      // layout of the page's own), not at every screen.
      const screen = this.canvas.getBoundingClientRect();
      const frame = shown.offsetParent?.getBoundingClientRect() ?? screen;
      this.screenAt = {left: screen.left - frame.left, top: screen.top - frame.top};
    }
    Object.assign(shown.style, {left: `${this.screenAt.left + left / ratio}px`,
                                top: `${this.screenAt.top + top / ratio}px`,
                                width: `${shown.width / ratio}px`, height: `${shown.height / ratio}px`});
  }

  // The pixels as the renderer gave them, before scaling.
  pixels() {
    const {width, height} = this.source;
    return {width, height, data: Array.from(this.context.getImageData(0, 0, width, height).data)};
  }

  // The screen without the cursor, and the patch that differs with it.
  showText(screen, cursor, characters, colours, cursorRow, cursorColumn) {
    this.mode = 'text';
    this.size(TEXT_WIDTH, TEXT_HEIGHT);
    this.context.putImageData(new ImageData(new Uint8ClampedArray(screen.buffer), TEXT_WIDTH, TEXT_HEIGHT), 0, 0);
    this.keepCursor(cursor);
    this.show();
    this.cells = {characters, colours, cursorRow, cursorColumn};
    this.textAlternative.textContent = this.rows().map((row) => row.trimEnd()).join('\n').trimEnd();
    this.presented += 1;
  }

  // The cursor's patch over the screen's pixels around it.
  keepCursor(patch) {
    this.cursorPatch = patch;
    if (patch.width === 0) {
      this.cursorArea = null;
      return;
    }
    const x = Math.max(0, patch.x - CURSOR_MARGIN);
    const y = Math.max(0, patch.y - CURSOR_MARGIN);
    const area = {x, y, width: Math.min(TEXT_WIDTH, patch.x + patch.width + CURSOR_MARGIN) - x,
                  height: Math.min(TEXT_HEIGHT, patch.y + patch.height + CURSOR_MARGIN) - y};
    const source = this.cursorSource;
    if (source.canvas.width !== area.width || source.canvas.height !== area.height) {
      source.canvas.width = area.width;
      source.canvas.height = area.height;
    }
    source.drawImage(this.source, area.x, area.y, area.width, area.height, 0, 0, area.width, area.height);
    source.putImageData(new ImageData(new Uint8ClampedArray(patch.rgba.buffer), patch.width, patch.height),
                        patch.x - area.x, patch.y - area.y);
    this.cursorArea = area;
  }

  graphicsMode(on) {
    this.stopBlink();
    this.cursorArea = null;
    this.mode = on ? 'graphics' : 'text';
    if (on) this.size(FRAME_WIDTH, FRAME_HEIGHT);
    else this.size(TEXT_WIDTH, TEXT_HEIGHT);
    this.context.fillStyle = '#000';
    this.context.fillRect(0, 0, this.source.width, this.source.height);
    this.show();
  }

  // The picture in words, as the canvas's text while it is shown.
  describe(text) { this.textAlternative.textContent = text; }

  showGraphics(rgba) {
    this.mode = 'graphics';
    this.cursorArea = null;
    this.size(FRAME_WIDTH, FRAME_HEIGHT);
    this.context.putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer), FRAME_WIDTH, FRAME_HEIGHT), 0, 0);
    this.show();
    this.presented += 1;
  }

  // Blinks while the game waits for a key, until it rests (see the top): a
  // timer shows and hides the cursor's canvas, and that is all the page does
  // meanwhile.
  startBlink() {
    if (this.mode !== 'text' || this.blinkTimer !== null || this.cursorArea === null) return;
    let on = true;
    let phases = 2 * Math.ceil(BLINK_FOR_MS / BLINK_MS / 2);  // ending shown
    this.blinkTimer = setInterval(() => {
      on = !on;
      this.cursor.style.visibility = on ? '' : 'hidden';
      if (--phases === 0) {
        clearInterval(this.blinkTimer);
        this.blinkTimer = null;
      }
    }, BLINK_MS);
  }

  stopBlink() {
    if (this.blinkTimer === null) return;
    clearInterval(this.blinkTimer);
    this.blinkTimer = null;
    this.cursor.style.visibility = '';
  }

  // The screen's text, row by row, as the player sees it.
  rows() {
    const rows = [];
    for (let row = 0; row < ROWS; ++row) {
      rows.push(String.fromCharCode(...this.cells.characters.subarray(row * COLUMNS, (row + 1) * COLUMNS)));
    }
    return rows;
  }

  colours() {
    const rows = [];
    for (let row = 0; row < ROWS; ++row) rows.push(Array.from(this.cells.colours.subarray(row * COLUMNS, (row + 1) * COLUMNS)));
    return rows;
  }
}
