// Serves the page's folder, starts Debian's chromium headless and operates the page as a person
// would: clicks, typed text, Enter and Esc.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const kTypes = {
  '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// A static file server for the folder on a local port, a free one unless given, counting the
// bytes of the files it sends; closing it ends its open connections too, as a network gone would.
// As common servers do, it dates each file by its modification time and answers a request for a
// file not changed since the date the browser holds with 304, no bytes; it sends no Cache-Control,
// so a browser may reuse a file it holds without asking, for a time that grows with the file's age.
export async function serveFolder(folder, port = 0) {
  let bytesSent = 0;
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://localhost').pathname;
    const file = path.join(folder, name === '/' ? 'index.html' : name);
    fs.stat(file, (statError, stats) => {
      if (statError || !stats.isFile()) {
        response.writeHead(404).end();
        return;
      }
      const modified = new Date(Math.floor(stats.mtimeMs / 1000) * 1000);
      const held = Date.parse(request.headers['if-modified-since'] ?? '');
      if (held >= modified.getTime()) {
        response.writeHead(304, { 'Last-Modified': modified.toUTCString() }).end();
        return;
      }
      const data = fs.readFileSync(file);
      response.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] ?? 'application/octet-stream',
                                'Last-Modified': modified.toUTCString() });
      response.end(data);
      bytesSent += data.length;
    });
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  const close = () => {
    server.close();
    server.closeAllConnections();
  };
  return { url: `http://127.0.0.1:${server.address().port}/`, port: server.address().port, close,
           bytesSent: () => bytesSent };
}

// The smallest viewport that shows the window as designed.
export const kDesignedViewport = { width: 806, height: 597 };

export async function launchChromium(lang = 'en-US') {
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'lu-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    defaultViewport: kDesignedViewport,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           `--user-data-dir=${userDataDir}`, `--lang=${lang}`, `--accept-lang=${lang}`],
    env: { ...process.env, LANGUAGE: lang.replace('-', '_') },
  });
  browser.process().on('exit', () => fs.rmSync(userDataDir, { recursive: true, force: true }));
  return browser;
}

// One tab with the page, ready for "Executar"; every request that leaves the page's host fails
// the test, and errors the page did not catch are kept (errors). beforeLoad, when given, runs in
// the tab before any of the page's scripts.
export class LuPage {
  static async open(browser, url, entry = '', viewport = kDesignedViewport, beforeLoad = null) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
    const foreign = [];
    page.on('request', (request) => {
      if (!request.url().startsWith(url) && !request.url().startsWith('data:')) foreign.push(request.url());
    });
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    // Dialogs close and open again at once: the test counts their closings.
    // What the page's security policy refused is kept too.
    await page.evaluateOnNewDocument(() => {
      window.luClosings = 0;
      document.addEventListener('close', () => { window.luClosings += 1; }, true);
      window.luRefused = [];
      document.addEventListener('securitypolicyviolation', (e) => window.luRefused.push(e.effectiveDirective));
    });
    await page.goto(url + entry);
    await page.waitForSelector('html[data-ready="true"]');
    return Object.assign(new LuPage(), { page, foreign, errors });
  }

  // Changes the browser's language as its settings would, and announces the change.
  async changeLanguage(browser, lang) {
    const session = await this.page.createCDPSession();
    await session.send('Emulation.setUserAgentOverride',
                       { userAgent: await browser.userAgent(), acceptLanguage: lang });
    await this.page.evaluate(() => window.dispatchEvent(new Event('languagechange')));
  }

  report() { return this.page.evaluate(() => window.luReportText()); }

  // The report's value as the browser gives it to assistive technology.
  async accessibleValue() {
    const session = await this.page.createCDPSession();
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    await session.detach();
    return nodes.find((node) => node.role?.value === 'textbox' && node.name?.value === 'Relatorio')?.value?.value;
  }
  // True when the report area, at the next frame, shows its end.
  viewAtEnd() {
    return this.page.evaluate(async () => {
      await new Promise(requestAnimationFrame);
      await new Promise(requestAnimationFrame);
      const memo = document.getElementById('Memo1');
      return memo.scrollHeight > memo.clientHeight &&
             memo.scrollTop + memo.clientHeight >= memo.scrollHeight - 1;
    });
  }

  focusedId() { return this.page.evaluate(() => document.activeElement?.id ?? ''); }
  clickExecutar() { return this.page.click('#Button2'); }
  clickLimpar() { return this.page.click('#Button1'); }

  // The open prompt's caption and prompt, once it is open.
  async prompt() {
    await this.page.waitForSelector('#InputBox[open]');
    return this.page.evaluate(() => ({
      caption: document.getElementById('InputBoxCaption').textContent,
      prompt: document.getElementById('InputBoxPrompt').textContent,
      focused: document.activeElement.id,
    }));
  }

  refused() { return this.page.evaluate(() => window.luRefused); }

  closings() { return this.page.evaluate(() => window.luClosings); }

  async waitForClosing(before) {
    await this.page.waitForFunction((before) => window.luClosings > before, {}, before);
  }

  // Presses the key in the open dialog and waits for the dialog to close.
  async pressToClose(key) {
    const before = await this.closings();
    await this.page.keyboard.press(key);
    await this.waitForClosing(before);
  }

  // Types the answer into the open prompt and presses Enter.
  async answer(text) {
    await this.prompt();
    await this.page.keyboard.type(text);
    await this.pressToClose('Enter');
  }

  async answerAll(texts) {
    for (const text of texts) await this.answer(text);
  }

  // Puts the text on the clipboard, granted to the page. A long text can be given as pieces, each
  // [text, times], joined in the page: megabytes sent to the browser would take seconds.
  async putOnClipboard(text) {
    const origin = new URL(this.page.url()).origin;
    await this.page.browserContext().overridePermissions(origin, ['clipboard-read', 'clipboard-sanitized-write']);
    const pieces = typeof text === 'string' ? [[text, 1]] : text;
    await this.page.evaluate((pieces) => navigator.clipboard.writeText(
      pieces.map(([piece, times]) => piece.repeat(times)).join('')), pieces);
  }

  // The text on the clipboard.
  clipboard() { return this.page.evaluate(() => navigator.clipboard.readText()); }

  // Puts the text (as putOnClipboard takes it) on the clipboard and pastes it into the open prompt
  // with the keys (Ctrl+V, or Shift+Insert), as a person pastes.
  async paste(text, keys = ['Control', 'v']) {
    await this.prompt();
    await this.putOnClipboard(text);
    const [modifier, key] = keys;
    await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(key);
    await this.page.keyboard.up(modifier);
  }

  // Pastes a block of answers and waits for the prompt to close.
  async pasteToClose(text, keys) {
    const before = await this.closings();
    await this.paste(text, keys);
    await this.waitForClosing(before);
  }

  async press(key) {
    await this.page.keyboard.press(key);
  }

  // Presses each step's keys in turn: a key ('Enter'), a chord ('Shift+ArrowUp'), either repeated
  // ('ArrowUp*3'); a step { text } types the text, a step { paste } pastes it with Ctrl+V.
  async keys(steps) {
    const { keyboard } = this.page;
    for (const step of steps) {
      if (step.paste !== undefined) {
        await this.putOnClipboard(step.paste);
        await this.keys(['Control+v']);
        continue;
      }
      if (typeof step !== 'string') {
        await keyboard.type(step.text);
        continue;
      }
      const [chord, times = '1'] = step.split('*');
      const modifiers = chord.split('+');
      const key = modifiers.pop();
      for (let i = 0; i < Number(times); ++i) {
        for (const modifier of modifiers) await keyboard.down(modifier);
        await keyboard.press(key);
        for (const modifier of [...modifiers].reverse()) await keyboard.up(modifier);
      }
    }
  }

  // The open error box's caption and text.
  async errorBox() {
    await this.page.waitForSelector('#ErrorBox[open]');
    return this.page.evaluate(() => ({
      caption: document.getElementById('ErrorBoxCaption').textContent,
      text: document.getElementById('ErrorBoxText').textContent,
      focused: document.activeElement.id,
    }));
  }

  async waitForRunEnd() {
    await this.page.waitForSelector('#Memo1[aria-busy="false"]');
  }

  // A whole run through the real dialogs, answered from inside the page as each one opens (the
  // quick way for long runs); a prompt after the last answer is cancelled. Resolves with the
  // report and the error box's text, if one showed.
  async runAnsweredInPage(answers) {
    await this.page.evaluate((answers) => {
      const dialog = document.getElementById('InputBox');
      const errorBox = document.getElementById('ErrorBox');
      let next = 0;
      window.luErrorShown = null;
      window.luObserver?.disconnect();
      window.luObserver = new MutationObserver(() => {
        if (dialog.open) {
          if (next < answers.length) {
            document.getElementById('InputBoxEdit').value = answers[next++];
            document.getElementById('InputBoxOK').click();
          } else {
            document.getElementById('InputBoxCancel').click();
          }
        }
        if (errorBox.open) {
          window.luErrorShown = document.getElementById('ErrorBoxText').textContent;
          document.getElementById('ErrorBoxOK').click();
        }
      });
      window.luObserver.observe(dialog, { attributes: true, attributeFilter: ['open'] });
      window.luObserver.observe(errorBox, { attributes: true, attributeFilter: ['open'] });
    }, answers);
    await this.clickExecutar();
    await this.waitForRunEnd();
    const error = await this.page.evaluate(() => {
      window.luObserver.disconnect();
      return window.luErrorShown;
    });
    return { report: await this.report(), error };
  }
}
