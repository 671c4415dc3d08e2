// The PC's screen on a canvas: the module hands over finished pixels (the
// shared renderer's), this only puts them up, blinks the cursor while the
// game waits for a key and keeps the 4:3 shape at the largest size that fits.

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
    this.context = canvas.getContext('2d', {alpha: false});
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
    const cssWidth = Math.floor(scale * 4 * ratio) / ratio;
    this.canvas.style.width = `${cssWidth}px`;
    this.canvas.style.height = `${Math.floor(cssWidth * 3 / 4 * ratio) / ratio}px`;
  }

  size(width, height) {
    if (this.canvas.width !== width || this.canvas.height !== height) {
      this.canvas.width = width;
      this.canvas.height = height;
    }
  }

  // The screen with the cursor, and the patch that differs without it.
  showText(cursorOn, cursorOff, characters, colours, cursorRow, cursorColumn) {
    this.mode = 'text';
    this.size(TEXT_WIDTH, TEXT_HEIGHT);
    this.cursorOn = new ImageData(new Uint8ClampedArray(cursorOn.buffer), TEXT_WIDTH, TEXT_HEIGHT);
    this.cursorOff = cursorOff.width > 0 ? cursorOff : null;
    this.phase = true;
    this.context.putImageData(this.cursorOn, 0, 0);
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
    this.context.fillRect(0, 0, this.canvas.width, this.canvas.height);
  }

  // The picture in words, as the canvas's text while it is shown.
  describe(text) { this.textAlternative.textContent = text; }

  showGraphics(rgba) {
    this.mode = 'graphics';
    this.size(FRAME_WIDTH, FRAME_HEIGHT);
    this.context.putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer), FRAME_WIDTH, FRAME_HEIGHT), 0, 0);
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
