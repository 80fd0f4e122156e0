#pragma once
// The recording back end of the canvas: keeps every primitive with its
// parameters and the drawing state it was drawn in, in order. The page is
// drawn on one once and replayed on the screen, the printer or a PDF
// (frmStampe.h); the glyphs and the page's text are measured on one.
// Text is measured as on the screen, so Print moves the current position as
// an image canvas would. Cls is recorded too and keeps what was recorded
// before it. The named parts of a drawing (CanvasGroup: each glyph, and a
// wheel's house numbers, Ascendant arrow, Midheaven circle and ticks) are
// kept with the range of primitives each drew, so that tests find them by
// name.
#include <QString>
#include <vector>

#include "2_platform/Canvas.h"

namespace orvandi {

class RecordingCanvas : public Canvas {
public:
    explicit RecordingCanvas(double widthTwips = 12000, double heightTwips = 9000)
        : width_(widthTwips), height_(heightTwips) {}

    // A named part of the drawing: primitives first to last - 1.
    struct Group {
        QString name;
        std::size_t first = 0;
        std::size_t last = 0;
    };

    const std::vector<Primitive>& primitives() const { return primitives_; }
    // groups, primitives(kind) and forget: the program only records and
    // replays; the tests read a drawing by its parts and kinds through these.
    // The parts, in the order they began (a part inside another after it).
    const std::vector<Group>& groups() const { return groups_; }
    // The primitives of one kind, in order.
    std::vector<Primitive> primitives(Primitive::Kind kind) const {
        std::vector<Primitive> out;
        for (const Primitive& p : primitives_)
            if (p.kind == kind) out.push_back(p);
        return out;
    }
    void forget() {
        primitives_.clear();
        groups_.clear();
        open_.clear();
    }

    double ScaleWidth() const override { return width_; }
    double ScaleHeight() const override { return height_; }

    void beginGroup(const QString& name) override {
        open_.push_back(groups_.size());
        groups_.push_back({name, primitives_.size(), primitives_.size()});
    }
    void endGroup() override {
        if (open_.empty()) return;
        groups_[open_.back()].last = primitives_.size();
        open_.pop_back();
    }

protected:
    void draw(const Primitive& p) override { primitives_.push_back(p); }

private:
    std::vector<Primitive> primitives_;
    std::vector<Group> groups_;
    std::vector<std::size_t> open_;  // the parts not ended yet
    double width_;
    double height_;
};

}  // namespace orvandi
