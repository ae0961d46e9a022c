#pragma once

namespace common {

// A drawing program's drawing mode as the shared main window reaches it: the Edit commands, a form that
// no longer fits and the settled re-layout go to the drawing while it is shown.
class MainDrawingMode {
public:
    virtual ~MainDrawingMode() = default;
    virtual bool IsOn() const = 0;
    virtual bool WindowActive() const = 0;
    virtual void EndSubModes() = 0;
    virtual void Leave() = 0;
    virtual void Undo() = 0;
    virtual void Copy() = 0;
    virtual void Redraw() = 0;
};

}  // namespace common
