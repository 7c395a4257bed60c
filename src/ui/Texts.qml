// The interface texts. A binding that calls get() follows the language.
pragma Singleton
import QtQml

QtObject {
    function get(key, parameter) {
        return parameter === undefined ? qsTrId(key) : qsTrId(key).replace(/%1\$[ds]/g, () => parameter)
    }
}
