// What the binding files add to the module beside their functions: named tuples, exception classes,
// and the function objects that help() shows.
#include "Entry.h"

#include <string>

namespace kivmt_py {

PyObject* DefineException(py::module_& ioModule, const char* inName, const char* inDoc, PyObject* inBase,
                          const py::dict& inDefaults) {
    const std::string qualified = std::string("kivmediatypes.") + inName;
    PyObject* type = PyErr_NewExceptionWithDoc(qualified.c_str(), inDoc, inBase, inDefaults.ptr());
    if (type == nullptr) throw py::error_already_set();
    ioModule.attr(inName) = py::handle(type);
    return type;
}

py::object DefineNamedTuple(py::module_& ioModule, const char* inName, const py::tuple& inFields, const char* inDoc) {
    py::object type =
        py::module_::import("collections").attr("namedtuple")(inName, inFields, py::arg("module") = "kivmediatypes");
    type.attr("__doc__") = inDoc;
    ioModule.attr(inName) = type;
    return type;
}

// ---- Functions as help() shows them -------------------------------------------------------------

namespace {

// A module function: the pybind11 function it calls through (the arguments are passed on as they
// came), its name, and its documentation without the extension's module path.
struct FunctionObject {
    PyObject_HEAD
    PyObject* target;
    PyObject* name;
    PyObject* doc;
};

PyObject* FunctionCall(PyObject* inSelf, PyObject* inArguments, PyObject* inKeywords) {
    return PyObject_Call(reinterpret_cast<FunctionObject*>(inSelf)->target, inArguments, inKeywords);
}

// A descriptor that binds to nothing, so that inspect and pydoc take it for a routine.
PyObject* FunctionGet(PyObject* inSelf, PyObject*, PyObject*) {
    Py_INCREF(inSelf);
    return inSelf;
}

PyObject* FunctionRepr(PyObject* inSelf) {
    return PyUnicode_FromFormat("<function kivmediatypes.%U>", reinterpret_cast<FunctionObject*>(inSelf)->name);
}

void FunctionDealloc(PyObject* inSelf) {
    auto* self = reinterpret_cast<FunctionObject*>(inSelf);
    Py_XDECREF(self->target);
    Py_XDECREF(self->name);
    Py_XDECREF(self->doc);
    PyTypeObject* type = Py_TYPE(inSelf);
    type->tp_free(inSelf);
    Py_DECREF(type);
}

PyObject* FunctionName(PyObject* inSelf, void*) {
    PyObject* name = reinterpret_cast<FunctionObject*>(inSelf)->name;
    Py_INCREF(name);
    return name;
}

PyObject* FunctionDoc(PyObject* inSelf, void*) {
    PyObject* doc = reinterpret_cast<FunctionObject*>(inSelf)->doc;
    Py_INCREF(doc);
    return doc;
}

PyObject* FunctionModule(PyObject*, void*) { return PyUnicode_FromString("kivmediatypes"); }

// Pickled by name, as a builtin function is.
PyObject* FunctionReduce(PyObject* inSelf, PyObject*) { return FunctionName(inSelf, nullptr); }

PyGetSetDef kFunctionAttributes[] = {
    {"__name__", &FunctionName, nullptr, nullptr, nullptr},
    {"__qualname__", &FunctionName, nullptr, nullptr, nullptr},
    {"__doc__", &FunctionDoc, nullptr, nullptr, nullptr},
    {"__module__", &FunctionModule, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};
PyMethodDef kFunctionMethods[] = {
    {"__reduce__", &FunctionReduce, METH_NOARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

void PresentFunctions(py::module_& ioModule) {
    static PyType_Slot slots[] = {
        {Py_tp_call, reinterpret_cast<void*>(&FunctionCall)},
        {Py_tp_descr_get, reinterpret_cast<void*>(&FunctionGet)},
        {Py_tp_repr, reinterpret_cast<void*>(&FunctionRepr)},
        {Py_tp_dealloc, reinterpret_cast<void*>(&FunctionDealloc)},
        {Py_tp_getset, kFunctionAttributes},
        {Py_tp_methods, kFunctionMethods},
        {0, nullptr},
    };
    static PyType_Spec functionType = {"kivmediatypes.function", sizeof(FunctionObject), 0, Py_TPFLAGS_DEFAULT, slots};
    PyObject* type = PyType_FromSpec(&functionType);
    if (type == nullptr) throw py::error_already_set();
    py::object keep = py::reinterpret_steal<py::object>(type);
    py::dict names = ioModule.attr("__dict__");
    py::list functions;
    for (const auto& [name, value] : names) {
        if (PyCFunction_Check(value.ptr())) functions.append(py::make_tuple(name, value));
    }
    for (const auto& entry : functions) {
        const py::tuple pair = entry.cast<py::tuple>();
        py::object target = pair[1];
        py::object doc = target.attr("__doc__");
        if (!doc.is_none()) doc = doc.attr("replace")("kivmediatypes._kivmediatypes.", "");
        auto* function = reinterpret_cast<FunctionObject*>(PyType_GenericAlloc(reinterpret_cast<PyTypeObject*>(type), 0));
        if (function == nullptr) throw py::error_already_set();
        function->target = target.release().ptr();
        function->name = py::object(pair[0]).release().ptr();
        function->doc = doc.release().ptr();
        ioModule.attr(pair[0]) = py::reinterpret_steal<py::object>(reinterpret_cast<PyObject*>(function));
    }
    keep.release();  // the type lives as long as its functions, which the module holds
}

}  // namespace kivmt_py
