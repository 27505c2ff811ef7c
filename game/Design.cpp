#include "game/Design.h"

#include <QEvent>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <utility>

namespace tobrel::design {

namespace {

// Windows' faces and their free stand-ins of the same build (Debian's
// fonts-liberation2): Liberation Sans is cut to Arial's widths, Liberation
// Serif to Times New Roman's.
constexpr std::array<std::pair<const char *, const char *>, 2> fontStandIns{{
    {"MS Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
}};

QWidget *makeWidget(const Control &row, QWidget *parent)
{
    switch (row.kind) {
    case Kind::Frame: {
        auto *frame = new QFrame(parent);
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        return frame;
    }
    case Kind::Picture: {
        auto *box = new QLabel(parent);
        if (row.border)
            box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        box->setFocusPolicy(Qt::StrongFocus);  // its picture comes with showPicture()
        return box;
    }
    case Kind::Button:
        return new QPushButton(QString::fromUtf8(row.caption), parent);
    case Kind::TextBox:
        return new QLineEdit(parent);
    case Kind::Label:
    case Kind::LabelOpaque: {
        auto *label = new QLabel(plainCaption(row.caption), parent);
        label->setAutoFillBackground(row.kind == Kind::LabelOpaque);
        return label;
    }
    case Kind::TextArea: {
        auto *text = new QPlainTextEdit(QString::fromUtf8(row.caption), parent);
        text->setReadOnly(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        return text;
    }
    case Kind::List: {
        auto *list = new QListWidget(parent);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // a list box scrolls up and down only
        list->addItems(QString::fromUtf8(row.caption).split(u'\n'));
        return list;
    }
    }
    return nullptr;
}

// Puts a picture box's picture in it once the box is first shown on the
// screen. Until then the box only takes the picture's size, read from the
// file's header: decoding a board that nobody sees yet would only slow the
// start down.
class PictureOnFirstShow : public QObject {
public:
    PictureOnFirstShow(QLabel *box, QString resource)
        : QObject(box)
        , resource_(std::move(resource))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            static_cast<QLabel *>(watched)->setPixmap(picture(resource_));
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QString resource_;
};

bool seenOnceShown(const QWidget *widget, const QWidget *client)
{
    for (; widget && widget != client; widget = widget->parentWidget()) {
        if (widget->isHidden())
            return false;
    }
    return true;
}

// The sizes of the pictures of one design, each read once from its file's header.
using PictureSizes = QHash<QString, QSize>;

// A picture box sizes itself to its picture; one that is not seen when its
// window opens gets the picture only when it first shows.
void showPicture(QLabel *box, const QString &resource, const QWidget *client, PictureSizes &sizes)
{
    if (seenOnceShown(box, client)) {
        box->setPixmap(picture(resource));
        box->adjustSize();
        return;
    }
    auto size = sizes.find(resource);
    if (size == sizes.end())
        size = sizes.insert(resource, QImageReader(resource).size());
    box->resize(size->grownBy(box->contentsMargins()));
    new PictureOnFirstShow(box, resource);
}

void applyLooks(const Control &row, QWidget *widget)
{
    if (row.font.family)
        widget->setFont(designFont(row.font, widget->font()));
    if (row.color != defaultColor || row.backColor != defaultColor) {
        QPalette palette = widget->palette();
        if (row.color != defaultColor) {
            for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                palette.setColor(role, QColor::fromRgb(row.color));
        }
        if (row.backColor != defaultColor) {
            for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
                palette.setColor(role, QColor::fromRgb(row.backColor));
        }
        widget->setPalette(palette);
    }
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setAlignment(row.align | Qt::AlignTop);
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->setAlignment(row.align);
}

}  // namespace

QFont designFont(const Font &font, const QFont &windowFont)
{
    QFont result = windowFont;
    QString family = QString::fromLatin1(font.family);
    for (const auto &[face, standIn] : fontStandIns) {
        if (family == QLatin1String(face))
            family = QString::fromLatin1(standIn);
    }
    result.setFamilies({family});
    result.setPointSizeF(font.points);
    result.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    return result;
}

QString plainCaption(const char *caption)
{
    const QString text = QString::fromUtf8(caption);
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;  // "&x" shows x; "&&" shows "&"
        plain += text[i];
    }
    return plain;
}

QPixmap picture(const QString &resource)
{
    QPixmap pixmap;
    if (!QPixmapCache::find(resource, &pixmap)) {
        pixmap.load(resource);
        QPixmapCache::insert(resource, pixmap);
    }
    return pixmap;
}

QHash<QString, QWidget *> buildDesign(QWidget *client, std::span<const Control> rows)
{
    QHash<QString, QWidget *> controls;
    PictureSizes pictureSizes;
    for (const Control &row : rows) {
        QWidget *parent = row.container ? controls.value(QString::fromLatin1(row.container)) : client;
        Q_ASSERT_X(parent, "buildDesign", row.name);
        QWidget *widget = makeWidget(row, parent);
        widget->setObjectName(QString::fromLatin1(row.name));
        applyLooks(row, widget);
        // Inside a picture box places count from its picture, within its border.
        const QPoint origin = qobject_cast<QLabel *>(parent) ? parent->contentsRect().topLeft() : QPoint();
        widget->move(origin + QPoint(twipsToPixels(row.place.left), twipsToPixels(row.place.top)));
        if (row.kind == Kind::Label || row.kind == Kind::LabelOpaque)
            widget->adjustSize();  // labels size themselves to their caption
        else if (row.kind != Kind::Picture)
            widget->resize(twipsToPixels(row.place.width), twipsToPixels(row.place.height));
        widget->setVisible(row.shown);
        if (row.kind == Kind::Picture)
            showPicture(static_cast<QLabel *>(widget), QString::fromLatin1(row.caption), client, pictureSizes);
        controls.insert(widget->objectName(), widget);
    }
    return controls;
}

void stackTopFirst(const QHash<QString, QWidget *> &controls, const QStringList &names)
{
    for (auto name = names.crbegin(); name != names.crend(); ++name)
        controls.value(*name)->raise();
}

void setTabOrder(const QHash<QString, QWidget *> &controls, const QStringList &names)
{
    for (qsizetype i = 1; i < names.size(); ++i)
        QWidget::setTabOrder(controls.value(names[i - 1]), controls.value(names[i]));
}

}  // namespace tobrel::design
