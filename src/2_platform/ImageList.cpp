/*
 * Holds pictures with optional keys in the order they were added and gives them back by 1-based
 * number or by key. Drawn runs a drawing function on a throwaway list and returns its entries, so
 * the same pictures can be added to several lists.
 */
#include "2_platform/ImageList.h"

namespace orvandi {

ImageList::ImageList(QObject* parent, const QString& name) : QObject(parent) { setObjectName(name); }

std::vector<ImageList::Entry> ImageList::Drawn(const std::function<void(ImageList&)>& draw) {
    ImageList list(nullptr);
    draw(list);
    return list.images_;
}

int ImageList::Add(const QPixmap& picture, const QString& key) {
    images_.push_back(Entry{picture, key});
    return Count();
}

void ImageList::Add(const std::vector<Entry>& entries) { images_.insert(images_.end(), entries.begin(), entries.end()); }

QPixmap ImageList::ListImage(int index) const {
    if (index < 1 || index > Count()) return QPixmap();
    return images_[static_cast<std::size_t>(index - 1)].picture;
}

QPixmap ImageList::ListImage(const QString& key) const {
    for (const Entry& e : images_)
        if (!key.isEmpty() && e.key == key) return e.picture;
    return QPixmap();
}

}  // namespace orvandi
