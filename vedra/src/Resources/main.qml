import QtQuick 2.0

// The button over the 3D picture that brings the hidden tool bars back.
Item {
    id: root

    SystemPalette { id: palette; colorGroup: SystemPalette.Active }

    Rectangle {
        id: showToolbarButton
        property var controller: _OSGRKXViewer.showTBController
        x: controller.geometry.x - 3
        y: controller.geometry.y
        width: controller.geometry.width
        height: controller.geometry.height
        radius: 2
        visible: controller.visible
        color: palette.button
        border.color: palette.shadow
        border.width: 1

        // A symbol font rather than an image: some graphics drivers failed
        // to upload the textures of QML images.
        Text {
            anchors.fill: parent
            text: "\u25b2"
            font.family: "Apple Symbols"
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: 0.6
        }

        MouseArea {
            anchors.fill: parent
            onClicked: showToolbarButton.controller.clicked()
        }
    }
}
