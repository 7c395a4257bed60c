"""The designs of the card tables. Each is a function that paints a `Canvas`."""
