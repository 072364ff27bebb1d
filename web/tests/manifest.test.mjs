// The web app manifest as Chromium reads it: no errors, an id, a maskable icon, a description
// and screenshots for both form factors, each picture there at the size the manifest says.
import { test } from "node:test";
import assert from "node:assert/strict";
import { decodePng } from "./png.mjs";
import { startPage, openGame } from "./page_harness.mjs";

test("the manifest reads without errors and names pictures of the sizes it gives", async () => {
  const s = await startPage();
  try {
    await openGame(s.page, s.base);
    const { errors, data } = await s.page.send("Page.getAppManifest");
    assert.deepEqual(errors, [], "Chromium finds nothing wrong");
    const m = JSON.parse(data);
    assert.ok(m.id && m.description, "an id and a description");
    assert.ok(m.icons.some((i) => i.purpose === "maskable"), "a maskable icon");
    assert.deepEqual(m.screenshots.map((x) => x.form_factor).sort(), ["narrow", "wide"]);
    for (const picture of [...m.icons, ...m.screenshots]) {
      const r = await fetch(`${s.base}/${picture.src}`);
      assert.equal(r.status, 200, picture.src);
      const png = decodePng(Buffer.from(await r.arrayBuffer()));
      assert.equal(`${png.width}x${png.height}`, picture.sizes, picture.src);
    }
  } finally {
    await s.close();
  }
});
