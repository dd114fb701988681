// The same prompt server written plainly on the official MCP TypeScript SDK, as
// its users would write it, for a side-by-side measure with orvalin-mcp
// (scripts/bench-mcp). Like orvalin-mcp it reads the store files afresh for
// every request that touches prompts.
import { Server } from "@modelcontextprotocol/sdk/server/index.js";
import { StdioServerTransport } from "@modelcontextprotocol/sdk/server/stdio.js";
import {
  CallToolRequestSchema,
  GetPromptRequestSchema,
  ListPromptsRequestSchema,
  ListToolsRequestSchema,
} from "@modelcontextprotocol/sdk/types.js";
import { readFileSync, renameSync, writeFileSync } from "node:fs";
import { randomUUID } from "node:crypto";
import { join } from "node:path";

const store = process.env.ORVALIN_STORE;
const promptKinds = new Set(["insert_template", "replace_selection", "copy_to_clipboard"]);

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

function firstLine(text) {
  const line = text.split(/\r\n|[\n\v\f\r\u0085\u2028\u2029]/).find((l) => l.length > 0) ?? "";
  return line.length <= 120 ? line : line.slice(0, 117) + "...";
}

function write(name, value) {
  const path = join(store, `${name}.json`);
  writeFileSync(`${path}.new`, JSON.stringify(value, null, 2));
  renameSync(`${path}.new`, path);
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

function change(tool, args, items) {
  const vanels = read("vanels");
  const now = new Date().toISOString();
  if (tool === "add_prompt") {
    if (find(String(args.name), items)) return textResult(`There is already a prompt called ${args.name}.`, true);
    const board = read("boards").find((b) => b.isDefault && !b.deletedAt);
    const slot = Math.max(-1, ...vanels.filter((v) => v.boardID === board.id && !v.deletedAt).map((v) => v.slot)) + 1;
    vanels.push({ actionType: "insert_template", boardID: board.id, createdAt: now, iconSystemName: "sparkles",
      id: randomUUID().toUpperCase(), isEnabled: true, name: String(args.name).trim(), revision: 1, slot,
      template: String(args.prompt), updatedAt: now });
    write("vanels", vanels);
    return textResult(`Saved ${args.name} in Orvalin.`);
  }
  const item = find(String(args.name ?? ""), items);
  if (!item) return textResult(`No prompt called ${args.name}.`, true);
  const vanel = vanels.find((v) => v.id === item.vanel.id);
  if (args.new_name) vanel.name = String(args.new_name).trim();
  if (args.prompt) vanel.template = String(args.prompt);
  vanel.revision += 1;
  vanel.updatedAt = now;
  write("vanels", vanels);
  return textResult(`Changed ${vanel.name} in Orvalin.`);
}

const textResult = (text, isError) => ({ content: [{ type: "text", text }], ...(isError ? { isError: true } : {}) });
const server = new Server({ name: "orvalin", version: "1.0.0" }, { capabilities: { tools: {}, prompts: {} } });

server.setRequestHandler(ListToolsRequestSchema, async () => ({
  tools: [
    { name: "list_prompts", description: "Lists the prompts.", inputSchema: { type: "object", properties: {} } },
    { name: "add_prompt", description: "Saves a prompt.", inputSchema: { type: "object", properties: { name: { type: "string" }, prompt: { type: "string" } }, required: ["name", "prompt"] } },
    { name: "edit_prompt", description: "Changes a prompt.", inputSchema: { type: "object", properties: { name: { type: "string" }, new_name: { type: "string" }, prompt: { type: "string" } }, required: ["name"] } },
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
  if (request.params.name === "add_prompt" || request.params.name === "edit_prompt") return change(request.params.name, args, items);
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
