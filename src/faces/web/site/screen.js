// The PC's screen on a canvas: the module hands over finished pixels (the
// shared renderer's), this only puts them up, blinks the cursor while the
// game waits for a key and keeps the 4:3 shape at the largest size that fits.
// The pixels go on a canvas of their own size; the one on the page is as
// large as it is shown, in device pixels, and gets them scaled as the window
// does: each pixel repeated by the whole factor at or above the scale, then
// smoothed down to the size, so every stroke keeps one width and an edge
// blends into one pixel at most; below once the browser's smoothing averages
// the pixels, so no stroke of a letter is lost.

const TEXT_WIDTH = 720;
const TEXT_HEIGHT = 400;
const FRAME_WIDTH = 320;
const FRAME_HEIGHT = 200;
const COLUMNS = 80;
const ROWS = 25;
const BLINK_MS = 267;  // the VGA cursor's phase, 16 frames at 60 Hz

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
    this.mode = 'text';
    this.cursorOn = null;
    this.cursorOff = null;
    this.blinkTimer = null;
    this.phase = true;
    this.cells = {characters: new Uint16Array(COLUMNS * ROWS).fill(32), colours: new Uint8Array(COLUMNS * ROWS).fill(7),
                  cursorRow: 1, cursorColumn: 1};
    this.presented = 0;
    new ResizeObserver(() => this.fit()).observe(box);
    this.fit();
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

  // The pixels scaled onto the page's canvas (see the top).
  show() {
    const {width, height} = this.canvas;
    const across = Math.max(1, Math.ceil(width / this.source.width));
    const down = Math.max(1, Math.ceil(height / this.source.height));
    let scaled = this.source;
    if (across > 1 || down > 1) {
      const repeated = this.repeated.canvas;
      if (repeated.width !== this.source.width * across || repeated.height !== this.source.height * down) {
        repeated.width = this.source.width * across;
        repeated.height = this.source.height * down;
      }
      this.repeated.imageSmoothingEnabled = false;
      this.repeated.drawImage(this.source, 0, 0, repeated.width, repeated.height);
      scaled = repeated;
    }
    const exact = scaled.width === width && scaled.height === height;
    this.visible.imageSmoothingEnabled = !exact;
    this.visible.imageSmoothingQuality = across > 1 && down > 1 ? 'low' : 'medium';
    this.visible.drawImage(scaled, 0, 0, width, height);
  }

  // The pixels as the renderer gave them, before scaling.
  pixels() {
    const {width, height} = this.source;
    return {width, height, data: Array.from(this.context.getImageData(0, 0, width, height).data)};
  }

  // The screen with the cursor, and the patch that differs without it.
  showText(cursorOn, cursorOff, characters, colours, cursorRow, cursorColumn) {
    this.mode = 'text';
    this.size(TEXT_WIDTH, TEXT_HEIGHT);
    this.cursorOn = new ImageData(new Uint8ClampedArray(cursorOn.buffer), TEXT_WIDTH, TEXT_HEIGHT);
    this.cursorOff = cursorOff.width > 0 ? cursorOff : null;
    this.phase = true;
    this.context.putImageData(this.cursorOn, 0, 0);
    this.show();
    this.cells = {characters, colours, cursorRow, cursorColumn};
    this.textAlternative.textContent = this.rows().map((row) => row.trimEnd()).join('\n').trimEnd();
    this.presented += 1;
  }

  graphicsMode(on) {
    this.stopBlink();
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
    this.size(FRAME_WIDTH, FRAME_HEIGHT);
    this.context.putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer), FRAME_WIDTH, FRAME_HEIGHT), 0, 0);
    this.show();
    this.presented += 1;
  }

  // Blinks while the game waits for a key; a timer a few times a second is
  // all the page does meanwhile.
  startBlink() {
    if (this.mode !== 'text' || this.blinkTimer !== null || !this.cursorOff) return;
    const off = this.cursorOff;
    const patch = new ImageData(new Uint8ClampedArray(off.rgba.buffer), off.width, off.height);
    this.blinkTimer = setInterval(() => {
      this.phase = !this.phase;
      if (this.phase) this.context.putImageData(this.cursorOn, 0, 0, off.x, off.y, off.width, off.height);
      else this.context.putImageData(patch, off.x, off.y);
      this.show();
    }, BLINK_MS);
  }

  stopBlink() {
    if (this.blinkTimer === null) return;
    clearInterval(this.blinkTimer);
    this.blinkTimer = null;
    if (this.mode === 'text' && !this.phase) {
      const off = this.cursorOff;
      this.phase = true;
      this.context.putImageData(this.cursorOn, 0, 0, off.x, off.y, off.width, off.height);
      this.show();
    }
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
