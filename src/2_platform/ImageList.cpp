#include "2_platform/ImageList.h"

namespace orvandi {

ImageList::ImageList(QObject* parent, const QString& name) : QObject(parent) { setObjectName(name); }

int ImageList::Add(const QPixmap& picture, const QString& key) {
    images_.push_back(Entry{key, picture});
    return Count();
}

QPixmap ImageList::ListImage(int index) const {
    if (index < 1 || index > Count()) return QPixmap();
    return images_[static_cast<std::size_t>(index - 1)].picture;
}

QPixmap ImageList::ListImage(const QString& key) const {
    for (const Entry& e : images_)
        if (!key.isEmpty() && e.key == key) return e.picture;
    return QPixmap();
}

QString ImageList::Key(int index) const {
    if (index < 1 || index > Count()) return QString();
    return images_[static_cast<std::size_t>(index - 1)].key;
}

}  // namespace orvandi
