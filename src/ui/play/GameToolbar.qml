// Menu, undo and rules. The two places between them are kept free for what applies only now and then, so that no
// button ever moves and none lies over a card.
import QtQuick
import Baize

Toolbar {
    id: toolbar

    readonly property QtObject play: App.playScreen

    objectName: "gameToolbar"
    link: play.toolbar
    targets: [menu, undo, rules]

    ToolbarButton { id: menu; iconName: "menu"; text: Texts.get("menu"); available: toolbar.play.hasGame }

    Item {
        readonly property Item bar: toolbar

        width: toolbar.cellWidth
        height: toolbar.cellHeight

        Offer {
            applies: toolbar.play.canHint && !toolbar.play.canComplete
            iconName: "hint"
            text: Texts.get("hint")
            onTaken: toolbar.play.Hint()
        }
        Offer {
            applies: toolbar.play.canComplete
            primary: true
            iconName: "finish"
            text: Texts.get("finish")
            onTaken: toolbar.play.StartAutoComplete()
        }
        Offer {
            applies: toolbar.play.finished
            primary: true
            iconName: "new_deal"
            text: Texts.get("new_deal")
            onTaken: App.RestartPlay(true)
        }
    }

    ToolbarButton { id: undo; iconName: "undo"; text: Texts.get("undo"); available: toolbar.play.canUndo }

    Item {
        readonly property Item bar: toolbar

        width: toolbar.cellWidth
        height: toolbar.cellHeight

        Offer {
            applies: toolbar.play.canRedo && !toolbar.play.canComplete
            iconName: "redo"
            text: Texts.get("redo")
            onTaken: toolbar.play.Redo()
        }
        Offer {
            applies: toolbar.play.canComplete
            iconName: "close"
            text: Texts.get("finish_decline")
            onTaken: toolbar.play.SkipAutoComplete()
        }
    }

    ToolbarButton { id: rules; iconName: "rules"; text: Texts.get("rules"); available: toolbar.play.hasGame }
}
