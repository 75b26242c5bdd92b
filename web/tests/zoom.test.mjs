// A zoom in the middle of a game (the player's Ctrl and +, a pinch on a desktop browser, the
// window moved to a screen of another density): the screen's pixel ratio changes under the
// page, and only the picture's sharpness may change with it. Pokes by pointer and by keyboard,
// the explanation, the designed Tab order and the offline store's wait for the next start all
// go on as before, through more than one change.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import {
  clearEvents,
  click,
  cue,
  keptForOffline,
  lacks,
  launch,
  openGame,
  serve,
  until,
  waitForEvents,
  webDir,
  windowState,
} from "./harness.mjs";

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

// The picture's backing pixels per CSS pixel, once it has been drawn for `ratio`.
async function drawnFor(page, ratio) {
  await until(
    page,
    (wanted) => {
      const canvas = document.querySelector("#now canvas");
      return canvas.width === Math.round(canvas.getBoundingClientRect().width * wanted);
    },
    `the picture drawn for a ratio of ${ratio}`,
    ratio,
  );
}

const focused = (page) => page.evaluate(() => document.activeElement?.id);

test(
  "a ratio change mid-game changes only the picture's sharpness",
  { skip: lacks("ratioChange") },
  async (t) => {
    // A build of its own, so that a newer one can be put on the server mid-game.
    const folder = mkdtempSync(join(tmpdir(), "mukiro-zoom-"));
    cpSync(webDir, folder, { recursive: true });
    const server = await serve(folder);
    const context = await browser.newContext({
      viewport: { width: 1024, height: 768 },
      deviceScaleFactor: 1,
    });
    try {
      // The game as a player meets it on a later visit: under the offline store's control.
      const first = await openGame(context, server.url, { start: false });
      await keptForOffline(first);
      await first.close();
      const page = await openGame(context, server.url);
      await click(page, "toreining");
      await page.evaluate(() => {
        window.__samePage = true;
      });
      const box = await page.evaluate(() => {
        const area = document.querySelector("#now canvas").getBoundingClientRect();
        return { left: area.left, top: area.top, scale: area.width / 200 };
      });
      const at = (x, y) => [box.left + x * box.scale, box.top + y * box.scale];

      for (const ratio of [2, 1.5]) {
        await t.test(`at a ratio of ${ratio}`, async () => {
          await page.setDeviceScaleFactor(ratio);
          await drawnFor(page, ratio);
          const playing = await windowState(page);
          await clearEvents(page);

          // A poke by the pointer, on the briefs and beside them.
          await page.mouse.click(...at(90, 155));
          await page.mouse.click(...at(30, 30));
          await waitForEvents(page, [cue("motto.wav"), cue("tya.wav")]);

          // The keyboard's poke where the aim stands (the middle: beside the briefs).
          await page.focus("#now");
          await clearEvents(page);
          await page.keyboard.press(" ");
          await waitForEvents(page, [cue("tya.wav")]);

          // The designed Tab order from the picture, both ways.
          await page.keyboard.press("Tab");
          assert.equal(await focused(page), "purotein");
          await page.keyboard.press("Shift+Tab");
          assert.equal(await focused(page), "now");

          // The explanation, by F1, and back to the game.
          await page.keyboard.press("F1");
          await page.waitForFunction(() => !document.getElementById("Text2").hidden);
          await page.keyboard.press("Escape");
          await page.waitForFunction(() => document.getElementById("Text2").hidden);
          assert.equal(await focused(page), "now");

          assert.deepEqual(await windowState(page), playing, "the window changed with the ratio");
        });
      }

      await t.test("a newer build found now waits for the next start", async () => {
        const worker = join(folder, "sw.js");
        writeFileSync(
          worker,
          readFileSync(worker, "utf8").replace(/const BUILD = "[^"]*";/, 'const BUILD = "newer";'),
        );
        const playing = await windowState(page);
        await page.evaluate(async () => {
          await (await navigator.serviceWorker.getRegistration()).update();
        });
        await until(
          page,
          async () => (await navigator.serviceWorker.getRegistration())?.waiting != null,
          "the newer build installed and waiting",
        );
        // Given a moment to take over, it still waits: the game on screen stays, on its build.
        await new Promise((done) => setTimeout(done, 1000));
        assert.equal(await page.evaluate(() => window.__samePage), true, "the page was reloaded mid-game");
        assert.equal(
          await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).waiting?.state),
          "installed",
        );
        await click(page, "toreining");
        assert.equal((await windowState(page)).hiroudo, String(Number(playing.hiroudo) + 15));
      });
    } finally {
      await context.close();
      await server.close();
      rmSync(folder, { recursive: true, force: true });
    }
  },
);
