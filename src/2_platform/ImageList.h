#pragma once
// Image lists: pictures numbered from 1 and optionally keyed, from which
// tool bars and windows take their icons.
#include <QObject>
#include <QPixmap>
#include <QString>
#include <vector>

namespace orvandi {

class ImageList : public QObject {
public:
    explicit ImageList(QObject* parent, const QString& name = QString());

    // Adds a picture; returns its number (1-based).
    int Add(const QPixmap& picture, const QString& key = QString());
    int Count() const { return static_cast<int>(images_.size()); }
    // The picture by number (1-based) or by key; a null picture when absent.
    QPixmap ListImage(int index) const;
    QPixmap ListImage(const QString& key) const;
    QString Key(int index) const;
    void Clear() { images_.clear(); }

private:
    struct Entry {
        QString key;
        QPixmap picture;
    };
    std::vector<Entry> images_;
};

}  // namespace orvandi
