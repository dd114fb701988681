#pragma once

#include <QImage>

class RingModel;

// A ring opened where nothing shows it, ahead of the first real opening. The
// first ring a process opens makes its thousand items on memory the heap has
// never held (each new page a fault, slow on a virtual machine), measures
// every vanel's reach and runs the painting code for the first time; a
// rehearsal while the app is idle pays for all of it instead, and the memory
// it frees stays with the heap for the real opening (KeptHeap). A large
// ring's picture painted on the way is kept for it too (RingVanelLayer).
namespace RingRehearsal {

// Opens the ring that `model` holds (laid out, closed) in a view of its own
// that is never shown, and paints the opening's first frame; the model is
// left open. The view finds its drawn area only where the live one does (on
// a desktop that cuts windows to it).
QImage firstFrame(RingModel& model, bool findsDrawnArea);

} // namespace RingRehearsal
