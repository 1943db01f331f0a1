import QtQuick
import Quorvel

// The student's round picture on the profile tab: the initials of the name.
Avatar {
    objectName: "profile-photo"
}
