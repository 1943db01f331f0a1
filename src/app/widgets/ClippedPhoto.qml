import QtQuick

// Draws a loaded `image` scaled to cover this box and clipped to corners of
// `radius`, without a shader: where the scene has no shader effects (the
// software renderer), the kit's masks draw nothing, and a photo with one
// would stay blank. Drawn again only when the photo or the box changes.
Canvas {
    id: root

    required property Image image
    property real radius: 0

    // Whether the scene draws without shaders, so that the masks fail.
    readonly property bool needed: GraphicsInfo.api === GraphicsInfo.Software

    visible: needed && image.status === Image.Ready
    Accessible.ignored: true
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onRadiusChanged: requestPaint()
    onVisibleChanged: requestPaint()
    // A photo from the cache is ready before the canvas can draw.
    onAvailableChanged: requestPaint()
    Component.onCompleted: requestPaint()
    // The canvas draws from a picture of its own, fetched by the photo's
    // address: until that has come, a paint draws nothing.
    onImageLoaded: requestPaint()

    onPaint: {
        const ctx = getContext("2d");
        ctx.reset();
        const iw = root.image.implicitWidth;
        const ih = root.image.implicitHeight;
        if (!root.visible || iw <= 0 || ih <= 0 || width <= 0 || height <= 0)
            return;
        if (!isImageLoaded(root.image.source)) {
            loadImage(root.image.source);
            return;
        }
        const r = Math.min(root.radius, width / 2, height / 2);
        ctx.beginPath();
        ctx.roundedRect(0, 0, width, height, r, r);
        ctx.clip();
        // Cover: the whole photo, as large as fills the box and centred, the
        // clip cutting what lies outside. Not a source rectangle: the decoded
        // picture can be smaller than the item's implicit size (a source
        // size), and a rectangle past its edge draws nothing.
        const scale = Math.max(width / iw, height / ih);
        const dw = iw * scale;
        const dh = ih * scale;
        ctx.drawImage(root.image, (width - dw) / 2, (height - dh) / 2, dw, dh);
    }

    Connections {
        target: root.image
        // While a view is made or torn down its photo can briefly be
        // another item: nothing to follow then, and nothing to warn about.
        ignoreUnknownSignals: true
        function onStatusChanged() {
            root.requestPaint();
        }
        // The size may come after the status.
        function onImplicitWidthChanged() {
            root.requestPaint();
        }
        function onImplicitHeightChanged() {
            root.requestPaint();
        }
    }
}
