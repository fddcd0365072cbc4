# about: to be written
