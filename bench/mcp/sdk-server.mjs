// The same prompt server written on the official MCP TypeScript SDK, for a
// side-by-side measure with orvalin-mcp (scripts/bench-mcp). Like orvalin-mcp it
// reads the store files afresh for every request that touches prompts.
import { Server } from "@modelcontextprotocol/sdk/server/index.js";
import { StdioServerTransport } from "@modelcontextprotocol/sdk/server/stdio.js";
import {
  CallToolRequestSchema,
  GetPromptRequestSchema,
  ListPromptsRequestSchema,
  ListToolsRequestSchema,
} from "@modelcontextprotocol/sdk/types.js";
import { readFileSync } from "node:fs";
import { join } from "node:path";

const store = process.env.ORVALIN_STORE;
const promptKinds = new Set(["insert_template", "replace_selection", "copy_to_clipboard"]);
const graphemes = new Intl.Segmenter(undefined, { granularity: "grapheme" });

function read(name) {
  try {
    return JSON.parse(readFileSync(join(store, `${name}.json`), "utf8"));
  } catch {
    return [];
  }
}

// Runs of anything but letters, marks and digits become one dash, none at the ends.
function slug(name) {
  const out = name.toLowerCase().replace(/[^\p{L}\p{M}\p{N}]+/gu, "-").replace(/^-+|-+$/g, "");
  return out || "prompt";
}

// One pass to sort vanels into their boards and groups, as a careful
// JavaScript author would write it; slugs only where the request needs them.
function catalogue(withSlugs = true) {
  const boards = read("boards").filter((b) => !b.deletedAt);
  boards.sort((a, b) => a.sortOrder - b.sortOrder);
  const onBoard = new Map();
  const inGroup = new Map();
  for (const v of read("vanels")) {
    if (v.deletedAt || !v.isEnabled) continue;
    const [map, key] = v.groupID ? [inGroup, v.groupID] : [onBoard, v.boardID];
    if (!map.has(key)) map.set(key, []);
    map.get(key).push(v);
  }
  const bySlot = (a, b) => a.slot - b.slot;
  const items = [];
  const ids = new Set();
  const slugs = new Set();
  const offer = (v) => {
    if (!promptKinds.has(v.actionType) || ids.has(v.id)) return;
    ids.add(v.id);
    if (!withSlugs) return items.push({ vanel: v });
    const plain = slug(v.name);
    let unique = plain;
    for (let n = 2; slugs.has(unique); ++n) unique = `${plain}-${n}`;
    slugs.add(unique);
    items.push({ vanel: v, slug: unique });
  };
  for (const board of boards) {
    for (const v of (onBoard.get(board.id) ?? []).sort(bySlot)) {
      if (v.actionType === "group") (inGroup.get(v.id) ?? []).sort(bySlot).forEach(offer);
      else offer(v);
    }
  }
  return items;
}

// Characters are counted only for a line longer than 120 code units, and only
// in a prefix window first: the segmenter copies the whole string it is given.
function firstLine(text) {
  const line = text.split(/\r\n|[\n\v\f\r\u0085\u2028\u2029]/).find((l) => l.length > 0) ?? "";
  if (line.length <= 120) return line;
  return shortened(line.slice(0, 2048)) ?? shortened(line) ?? line;
}

function shortened(text) {
  const chars = [];
  for (const { segment } of graphemes.segment(text)) {
    chars.push(segment);
    if (chars.length > 120) return chars.slice(0, 117).join("") + "...";
  }
  return undefined;
}

function find(name, items) {
  const key = name.trim().toLowerCase();
  return items.find((i) => i.slug === key || i.vanel.name.toLowerCase() === key || i.vanel.id.toLowerCase() === key);
}

function fill(vanel, text) {
  const rendered = vanel.template.replace(/\{\{\s*selection\s*\}\}/g, text);
  if (text && !vanel.template.includes("{{selection}}")) return `${rendered.trim()}\n\n${text}`;
  return rendered;
}

const textResult = (text, isError) => ({ content: [{ type: "text", text }], ...(isError ? { isError: true } : {}) });
const server = new Server({ name: "orvalin", version: "1.0.0" }, { capabilities: { tools: {}, prompts: {} } });

server.setRequestHandler(ListToolsRequestSchema, async () => ({
  tools: [
    { name: "list_prompts", description: "Lists the prompts.", inputSchema: { type: "object", properties: {} } },
    { name: "use_prompt", description: "Fills a prompt.", inputSchema: { type: "object", properties: { name: { type: "string" }, text: { type: "string" } }, required: ["name"] } },
  ],
}));

server.setRequestHandler(CallToolRequestSchema, async (request) => {
  const args = request.params.arguments ?? {};
  const items = catalogue(request.params.name !== "list_prompts");
  if (request.params.name === "list_prompts") {
    if (items.length === 0) return textResult("No prompts saved yet.");
    return textResult(items.map((i) => `${i.vanel.name}: ${firstLine(i.vanel.template)}`).join("\n"));
  }
  if (request.params.name === "use_prompt") {
    const item = find(String(args.name ?? ""), items);
    if (!item) return textResult(`No prompt called ${args.name}. Call list_prompts to see the names.`, true);
    return textResult(fill(item.vanel, String(args.text ?? "")));
  }
  return textResult(`Orvalin has no tool called ${request.params.name}.`, true);
});

server.setRequestHandler(ListPromptsRequestSchema, async () => ({
  prompts: catalogue().map((i) => ({
    name: i.slug,
    title: i.vanel.name,
    description: firstLine(i.vanel.template),
    arguments: [{ name: "text", description: "The text to work on", required: false }],
  })),
}));

server.setRequestHandler(GetPromptRequestSchema, async (request) => {
  const item = find(request.params.name, catalogue());
  if (!item) throw new Error(`No prompt called ${request.params.name}.`);
  const text = fill(item.vanel, request.params.arguments?.text ?? "");
  return { description: item.vanel.name, messages: [{ role: "user", content: { type: "text", text } }] };
});

await server.connect(new StdioServerTransport());
