import QtQuick
import Quorvel

// The sign-in screen: coaching code, phone number, one-time code. Narrow
// windows show the form on a panel under the brand on the aurora; wide ones
// a brand panel beside a card holding the form.
Item {
    id: root

    // From the route: adding another coaching, a coaching code (or
    // "/learn/" link) to look up at once, and whether to sign up.
    property bool adding: false
    property string code
    property bool signUp: false
    readonly property alias controller: login
    readonly property bool wide: Adaptive.isWide

    objectName: "loginScreen"

    LoginController {
        id: login
    }

    // The route's values are set when the page is made.
    Component.onCompleted: login.open(root.adding, root.code, root.signUp)

    function pickCountry() {
        if (login.busy)
            return;
        const picker = pickerComponent.createObject(root, {
            currentIso: login.countryIso,
            wide: root.wide
        });
        picker.picked.connect(iso => login.setCountry(iso));
        picker.closed.connect(() => picker.destroy());
        picker.open();
    }

    Component {
        id: pickerComponent
        CountryPicker {}
    }

    Loader {
        anchors.fill: parent
        sourceComponent: root.wide ? wideLayout : narrowLayout
    }

    Component {
        id: narrowLayout
        LoginNarrowLayout {
            controller: login
            onPickCountry: root.pickCountry()
        }
    }
    Component {
        id: wideLayout
        LoginWideLayout {
            controller: login
            onPickCountry: root.pickCountry()
        }
    }
}
