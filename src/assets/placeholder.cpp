// Picture lists and the Qt canvas live here.
