#pragma once
// The recording back end of the canvas, for tests: keeps every primitive
// with its parameters and the drawing state it was drawn in, in order.
// Text is measured as on the screen, so Print moves the current position as
// an image canvas would. Cls is recorded too and keeps what was recorded
// before it.
#include <vector>

#include "2_platform/Canvas.h"

namespace orvandi {

class RecordingCanvas : public Canvas {
public:
    explicit RecordingCanvas(double widthTwips = 12000, double heightTwips = 9000)
        : width_(widthTwips), height_(heightTwips) {}

    const std::vector<Primitive>& primitives() const { return primitives_; }
    // The primitives of one kind, in order.
    std::vector<Primitive> primitives(Primitive::Kind kind) const {
        std::vector<Primitive> out;
        for (const Primitive& p : primitives_)
            if (p.kind == kind) out.push_back(p);
        return out;
    }
    void forget() { primitives_.clear(); }

    double ScaleWidth() const override { return width_; }
    double ScaleHeight() const override { return height_; }

protected:
    void draw(const Primitive& p) override { primitives_.push_back(p); }

private:
    std::vector<Primitive> primitives_;
    double width_;
    double height_;
};

}  // namespace orvandi
