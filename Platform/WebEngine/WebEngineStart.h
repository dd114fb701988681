#pragma once

// What the browser engine needs before its first page starts it.
namespace WebEngineStart {

// Called before the first profile or page is made.
void prepare();

} // namespace WebEngineStart
