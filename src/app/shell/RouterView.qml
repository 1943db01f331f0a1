import QtQuick
import QtQuick.Controls
import Quorvel

// Mirrors the router's stack of pages in a StackView: pages the router still
// holds stay as they are, the rest is popped, the new ones pushed. Each page
// is its screen's file, wrapped as its route asks.
StackView {
    id: root

    required property Router router
    // The router's pages as last shown, by key.
    property var shownKeys: []

    function sync() {
        const pages = router.pageList();
        let keep = 0;
        while (keep < shownKeys.length && keep < pages.length && shownKeys[keep] === pages[keep].key)
            ++keep;
        if (keep === 0 && depth > 0) {
            clear(StackView.Immediate);
        } else if (keep < depth) {
            pop(get(keep - 1), pages.length > keep ? StackView.Immediate : StackView.PopTransition);
        }
        for (let i = keep; i < pages.length; ++i)
            push(pageFrame, {page: pages[i]}, i === pages.length - 1 && keep > 0 ? StackView.PushTransition : StackView.Immediate);
        shownKeys = pages.map(page => page.key);
    }

    Component.onCompleted: sync()

    Connections {
        target: root.router
        function onPagesChanged() {
            root.sync();
        }
    }

    Component {
        id: pageFrame
        RoutedPageFrame {}
    }
}
