#pragma once
// Image lists: pictures numbered from 1 and optionally keyed, from which
// tool bars and windows take their icons.
//
// The pictures a window puts here are drawn once for the whole run and the
// same pictures given to every opening (Drawn below, kept in a
// function-local static): Qt keeps what it derives from a picture (the
// icon at each size the screen or a tool bar asks for) in its pixmap cache
// under the picture's identity, so a picture drawn anew at each opening
// would leave new entries there each time, until the cache's limit.
#include <QObject>
#include <QPixmap>
#include <QString>
#include <functional>
#include <vector>

namespace orvandi {

class ImageList : public QObject {
public:
    // A picture with its key (none: empty).
    struct Entry {
        QPixmap picture;
        QString key;
    };

    explicit ImageList(QObject* parent, const QString& name = QString());

    // The pictures that `draw` puts into a list.
    static std::vector<Entry> Drawn(const std::function<void(ImageList&)>& draw);

    // Adds a picture; returns its number (1-based).
    int Add(const QPixmap& picture, const QString& key = QString());
    // Adds these pictures, in order.
    void Add(const std::vector<Entry>& entries);
    int Count() const { return static_cast<int>(images_.size()); }
    // The picture by number (1-based) or by key; a null picture when absent.
    QPixmap ListImage(int index) const;
    QPixmap ListImage(const QString& key) const;

private:
    std::vector<Entry> images_;
};

}  // namespace orvandi
