import QtQml

// One entry of the navigation bars: the glyph while not selected, the glyph
// while selected, the name in the current language, and a count shown in a
// badge when above 0.
QtObject {
    required property string icon
    required property string selectedIcon
    required property string label
    property int badge: 0
}
