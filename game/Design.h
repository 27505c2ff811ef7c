#pragma once
// A window's design as a table: one row a control, with its place and size in
// twips and its looks. buildDesign() turns the rows into Qt widgets.

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <span>
#include <vector>

namespace tobrel::design {

enum class Kind {
    Frame,       // QFrame with an etched border; shows or hides a whole board
    Picture,     // QLabel showing a picture, sized to it; `border` gives the sunken 2 px frame
    Button,      // QPushButton
    TextBox,     // QLineEdit
    Label,       // QLabel with a transparent background, sized to its caption
    LabelOpaque, // QLabel filled with the window colour, sized to its caption
    TextArea,    // read-only QPlainTextEdit with a vertical scroll bar only
    List,        // QListWidget; `caption` holds its items separated by '\n'
};

struct Font {
    const char *family = nullptr;  // nullptr: the window's font
    double points = 0;
    bool bold = false;
};

// The font of a window that sets none of its own: the one its design was drawn with.
inline constexpr Font windowFont{"MS Sans Serif", 8.25, false};

inline constexpr QRgb defaultColor = 0xFFFFFFFFu;  // "leave the toolkit's colour"

// A control's place in its container and its size, in twips.
struct Twips {
    int left, top, width, height;
};

// A row names what it sets and leaves the rest at these defaults.
struct Control {
    const char *name;
    Kind kind;
    const char *container = nullptr;  // objectName of the parent control; nullptr = the window's client area
    // Labels and picture boxes ignore the width and height: they size themselves
    // to their caption or picture; the size is kept as the design gives it.
    Twips place;
    const char *caption = nullptr;    // text of labels, buttons and text areas; picture resource of pictures
    Font font = {};
    QRgb color = defaultColor;        // text colour
    QRgb backColor = defaultColor;
    Qt::Alignment align = Qt::AlignLeft;
    bool border = false;              // pictures only
    bool shown = true;                // false: hidden when the window opens
};

constexpr int twipsToPixels(int twips) { return (twips + 7) / 15; }

// The font that stands in for a design font: Windows' faces are mapped to
// freely licensed ones of the same build and size.
QFont designFont(const Font &font, const QFont &windowFont);

// A design caption with its access-key marks taken out: "&&" shows one "&".
QString plainCaption(const char *caption);

// A picture from the program's resources, loaded once and shared.
QPixmap picture(const QString &resource);

// Creates every control of `rows` inside `client` (parents before children),
// in row order, and returns them by name.
QHash<QString, QWidget *> buildDesign(QWidget *client, std::span<const Control> rows);

// Stacks the named controls so that the first of the list is on top.
void stackTopFirst(const QHash<QString, QWidget *> &controls, const QStringList &names);

// Chains the focus through the named controls in this order.
void setTabOrder(const QHash<QString, QWidget *> &controls, const QStringList &names);

}  // namespace tobrel::design
