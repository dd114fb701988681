/*
 * Keeps one process-wide maker with its window flags and falls back to the X11 panel while that
 * maker is empty. Flags given with an empty maker are stored but not used, since windowFlags tests
 * the maker first.
 */
#include "Platform/FloatingPanelMaker.h"

#include "Platform/X11/X11FloatingPanel.h"

namespace {

FloatingPanelMaker::Maker& chosenMaker()
{
    static FloatingPanelMaker::Maker maker;
    return maker;
}

Qt::WindowFlags& chosenFlags()
{
    static Qt::WindowFlags flags;
    return flags;
}

} // namespace

void FloatingPanelMaker::set(Maker maker, Qt::WindowFlags flags)
{
    chosenMaker() = std::move(maker);
    chosenFlags() = flags;
}

Qt::WindowFlags FloatingPanelMaker::windowFlags()
{
    return chosenMaker() ? chosenFlags() : X11FloatingPanel::windowFlags();
}

std::unique_ptr<FloatingPanel> FloatingPanelMaker::make(QWindow& window)
{
    if (chosenMaker())
        return chosenMaker()(window);
    return std::make_unique<X11FloatingPanel>(window);
}
