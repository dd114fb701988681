#pragma once

// The C library hands large blocks (a window's pixels, for one) straight from
// the kernel and gives them back when freed, and gives back the heap's freed
// top beyond a small margin. Each fresh page then faults in when first
// written: the ring's first frame after a summon wrote a few megabytes of new
// pages, several milliseconds on a virtual machine; the MCP server read and
// wrote each store file of a request into fresh pages as well. The app and
// the server keep what they freed instead, up to a bound, in one arena for
// every thread, so that a page once written serves again.
class KeptHeap {
public:
    // Once, before the application (or anything large) is made.
    static void keepFreedMemory();
    // Gives back to the system every whole page the heap holds freed, in
    // every thread's arena: what the app made and dropped while preparing
    // would otherwise stay with it for its life, idle.
    static void giveBackFreedMemory();
};
